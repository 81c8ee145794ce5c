#include "app/Services.h"

#include "fonts/FontconfigCatalogue.h"

Services Services::system()
{
    Services services;
    services.catalogue = std::make_unique<FontconfigCatalogue>();
    services.messageBox = std::make_unique<QtMessageBox>();
    services.clipboard = std::make_unique<QtClipboard>();
    return services;
}
