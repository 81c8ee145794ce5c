#pragma once

#include "app/Clipboard.h"
#include "app/MessageBox.h"
#include "fonts/FontCatalogue.h"
#include "fonts/FontLoadCheck.h"

#include <memory>

class SystemFonts;

// The system services the program talks to, each replaceable by a test double.
struct Services {
    std::unique_ptr<FontCatalogue> catalogue;
    std::unique_ptr<FontLoadCheck> fontLoadCheck;
    std::unique_ptr<MessageBox> messageBox;
    std::unique_ptr<Clipboard> clipboard;

    // The real services of the desktop session, over the installed fonts.
    static Services system(SystemFonts &fonts);
};
