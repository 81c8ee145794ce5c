# The program's one version record: the build, the About panel and the update
# check all read it from here.
set(TYPELOOM_VERSION 3.8.0)
set(TYPELOOM_COMPANY "Corvane Software")
set(TYPELOOM_PRODUCT "Typeloom")
# One reverse-DNS id names the desktop entry, the AppStream component, the
# icon and the window's desktop file, so the desktop ties them together.
set(TYPELOOM_APP_ID "com.corvanesoftware.Typeloom")
# Placeholders in a reserved domain until the maker publishes its pages.
set(TYPELOOM_HOMEPAGE "https://www.corvane.example/typeloom/")
set(TYPELOOM_RELEASE_DATE "2026-12-16")
