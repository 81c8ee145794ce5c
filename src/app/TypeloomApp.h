#pragma once

#include "app/Services.h"

#include <memory>

class frmTypeloom;
class CategoryController;

// Builds the window, its services and the controllers that give the controls
// their behaviour, and runs start-up.
class TypeloomApp {
public:
    explicit TypeloomApp(Services services);
    ~TypeloomApp();

    frmTypeloom &form() { return *m_form; }
    Services &services() { return m_services; }
    CategoryController &categories() { return *m_categories; }

    // Brings the window's state into being; the caller shows the window.
    void load();

private:
    Services m_services;
    std::unique_ptr<frmTypeloom> m_form;
    std::unique_ptr<CategoryController> m_categories;
};
