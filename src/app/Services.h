#pragma once

#include "app/window/Clipboard.h"
#include "app/window/MessageBox.h"
#include "fonts/FontCatalogue.h"
#include "fonts/FontLoadCheck.h"

#include <memory>

// The system services the program talks to, each replaceable by a test double.
struct Services {
    std::unique_ptr<FontCatalogue> catalogue;
    std::unique_ptr<FontLoadCheck> fontLoadCheck;
    std::unique_ptr<Typeloom::MessageBox> messageBox;
    std::unique_ptr<Typeloom::Clipboard> clipboard;

    // The real services of the desktop session.
    static Services system();
};
