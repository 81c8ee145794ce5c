#include "app/Services.h"

#include "app/SystemFonts.h"
#include "fonts/FontconfigCatalogue.h"
#include "fonts/FontconfigLoadCheck.h"

Services Services::system(SystemFonts &fonts) {
    Services services;
    services.catalogue = std::make_unique<FontconfigCatalogue>(fonts.library());
    services.fontLoadCheck =
        std::make_unique<FontconfigLoadCheck>(fonts.library(), fonts.qtFonts());
    services.messageBox = std::make_unique<QtMessageBox>();
    services.clipboard = std::make_unique<QtClipboard>();
    return services;
}
