# SPDX-FileCopyrightText: 2012-2027 Corvane Software
# SPDX-License-Identifier: GPL-3.0-or-later

# The hardening that dpkg-buildflags gives Debian's own builds by default:
# fortified C library calls, the strong stack protector, checked format
# strings, read-only relocations and a position-independent executable.
# Not with the sanitizers, where fortify clashes with AddressSanitizer.
option(TYPELOOM_HARDENING "Build with the hardening flags of Debian's own builds" ON)

if(TYPELOOM_HARDENING AND NOT TYPELOOM_SANITIZE)
  # Fortify works only with the optimiser, and warns without it. Whatever
  # level the compiler sets by itself, this one is Debian's.
  add_compile_options(-U_FORTIFY_SOURCE $<$<NOT:$<CONFIG:Debug>>:-D_FORTIFY_SOURCE=2>
                      -fstack-protector-strong -Wformat -Werror=format-security)
  # Qt asks for position-independent code in every target that uses it, so
  # each object is compiled so already; the executables are linked so too.
  add_link_options(-Wl,-z,relro $<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:-pie>)
endif()
