# The program's one version record: the build, the About panel and the update
# check all read it from here.
set(TYPELOOM_VERSION 3.8.0)
set(TYPELOOM_COMPANY "Corvane Software")
set(TYPELOOM_PRODUCT "Typeloom")
