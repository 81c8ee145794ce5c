#include "app/TypeloomApp.h"

#include "app/frmTypeloom.h"
#include "fonts/CategoryController.h"
#include "resources/modLoadRes.h"

TypeloomApp::TypeloomApp(Services services)
    : m_services(std::move(services))
    , m_form(std::make_unique<frmTypeloom>())
    , m_categories(std::make_unique<CategoryController>(*m_form, *m_services.catalogue))
{
}

TypeloomApp::~TypeloomApp() = default;

void TypeloomApp::load()
{
    modLoadRes::LoadResTexts(*m_form);
    m_form->optSymF(0)->setValue(true);
    m_form->lblDum(2)->setCaption(QStringLiteral("Font begins with:"));
}
