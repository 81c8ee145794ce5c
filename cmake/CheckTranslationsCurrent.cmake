# SPDX-FileCopyrightText: 2012-2027 Corvane Software
# SPDX-License-Identifier: GPL-3.0-or-later

# Run as a test: lupdate reads the sources into a copy of each catalogue, and
# the test fails when a text of the code is missing from a catalogue or a
# catalogue keeps a text the code no longer has. The fix is
# `cmake --build build --target update_translations`, then translating.
# Expects LUPDATE, SOURCE_DIR, GENERATED_DIR and WORK_DIR.
file(GLOB catalogues ${SOURCE_DIR}/translations/typeloom_*.ts)
file(MAKE_DIRECTORY ${WORK_DIR})
set(failed "")
foreach(catalogue ${catalogues})
  get_filename_component(name ${catalogue} NAME)
  file(COPY ${catalogue} DESTINATION ${WORK_DIR})
  execute_process(
    COMMAND ${LUPDATE} -silent -locations none -no-ui-lines -no-obsolete
            -I ${SOURCE_DIR}/src -I ${GENERATED_DIR} ${SOURCE_DIR}/src -ts ${WORK_DIR}/${name}
    RESULT_VARIABLE result)
  file(READ ${catalogue} before)
  file(READ ${WORK_DIR}/${name} after)
  if(NOT result EQUAL 0 OR NOT before STREQUAL after)
    list(APPEND failed ${name})
  endif()
  string(FIND "${before}" "type=\"unfinished\"" unfinished)
  string(FIND "${before}" "type=\"vanished\"" vanished)
  string(FIND "${before}" "type=\"obsolete\"" obsolete)
  if(unfinished GREATER -1 OR vanished GREATER -1 OR obsolete GREATER -1)
    list(APPEND failed "${name} (unfinished or obsolete entries)")
  endif()
endforeach()
if(failed)
  message(FATAL_ERROR "Catalogues not in step with the code: ${failed}. Run the "
                      "update_translations target and translate what it adds.")
endif()
