# SPDX-FileCopyrightText: 2012-2027 Corvane Software
# SPDX-License-Identifier: GPL-3.0-or-later

# Warnings and Qt's strict string rules for every target of the project.
option(TYPELOOM_WERROR "Treat compiler warnings as errors" OFF)
set(TYPELOOM_SANITIZE "" CACHE STRING
    "Sanitizers to build with, as for -fsanitize= (for example address,undefined)")

# Tests may build a QString from a plain literal and join byte arrays into row
# names with a plain +: their tables of cases read better that way, and
# nothing they hold reaches a user.
function(typeloom_target_options target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "TEST_CODE" "" "")
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wshadow -pedantic)
  if(TYPELOOM_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  if(NOT arg_TEST_CODE)
    target_compile_definitions(${target} PRIVATE QT_NO_CAST_FROM_ASCII QT_USE_QSTRINGBUILDER)
  endif()
  target_compile_definitions(${target} PRIVATE
    QT_NO_KEYWORDS
    QT_NO_FOREACH
    QT_NO_CAST_TO_ASCII
    QT_NO_CAST_FROM_BYTEARRAY
    QT_NO_URL_CAST_FROM_STRING
    QT_NO_NARROWING_CONVERSIONS_IN_CONNECT)
endfunction()

# gold links our few dozen test programs in about half the time of the default
# linker; each holds every layer and its debug information. Not with the
# sanitizers, whose run-time objects gold warns about by the hundred.
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=gold TYPELOOM_HAS_GOLD)
if(TYPELOOM_HAS_GOLD AND NOT TYPELOOM_SANITIZE)
  add_link_options(-fuse-ld=gold)
endif()

if(TYPELOOM_SANITIZE)
  add_compile_options(-fsanitize=${TYPELOOM_SANITIZE} -fno-sanitize-recover=all
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${TYPELOOM_SANITIZE})
endif()

# Qt's headers are most of what each of our files compiles. Precompiled once
# for a layer, they are no longer parsed again for every file in it. The core
# layer's set holds QtCore only and the font back-end's QtGui only, as those
# layers may use nothing more.
set(TYPELOOM_PCH_CORE <QByteArray> <QHash> <QList> <QObject> <QString> <QStringList>
    <algorithm> <functional> <memory> <optional>)
set(TYPELOOM_PCH_GUI ${TYPELOOM_PCH_CORE} <QFont> <QPainter>)
set(TYPELOOM_PCH_WIDGETS ${TYPELOOM_PCH_GUI} <QApplication> <QIcon> <QWidget>)
# A layer of a few files gains nothing: its header costs about one file.
set(TYPELOOM_PCH_MIN_FILES 5)

# A layer: a static library whose headers are included as "<folder>/name.h".
# Each layer publishes only its own folder, through a link in the build tree;
# the folders of lower layers come with the libraries it links.
function(typeloom_add_layer target folder)
  add_library(${target} STATIC ${ARGN})
  set(include_root ${CMAKE_BINARY_DIR}/layers/${target})
  get_filename_component(link_parent ${include_root}/${folder} DIRECTORY)
  file(MAKE_DIRECTORY ${link_parent})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${include_root}/${folder} SYMBOLIC)
  target_include_directories(${target} PUBLIC ${include_root})
  typeloom_target_options(${target})
  set(sources ${ARGN})
  list(FILTER sources INCLUDE REGEX "\\.cpp$")
  list(LENGTH sources source_count)
  if(source_count GREATER_EQUAL TYPELOOM_PCH_MIN_FILES)
    if(target STREQUAL "typeloom_core")
      target_precompile_headers(${target} PRIVATE ${TYPELOOM_PCH_CORE})
    elseif(target STREQUAL "typeloom_fontbackend")
      target_precompile_headers(${target} PRIVATE ${TYPELOOM_PCH_GUI})
    else()
      target_precompile_headers(${target} PRIVATE ${TYPELOOM_PCH_WIDGETS})
    endif()
  endif()
endfunction()
