# SPDX-FileCopyrightText: 2026 The QUADRILO developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs tst_sans_qt, whose failures are planted, and checks that each is
# reported with its place and row, that the totals count them and that the
# exit code says so.
# Usage: cmake -DPROGRAMME=<tst_sans_qt> [-DEMULATEUR=<command>] -P verifie_sans_qt.cmake
execute_process(COMMAND ${EMULATEUR} ${PROGRAMME} RESULT_VARIABLE code OUTPUT_VARIABLE sortie)
message("${sortie}")
set(attendus
    "FAIL!  : TestSansQt::lignes(ligne 2) Compared values are not the same"
    "Actual   (n): 2"
    "FAIL!  : TestSansQt::verifie() '1 + 1 == 3' returned FALSE. (arithmetic)"
    "FAIL!  : TestSansQt::sans_exception() Expected exception of type std::runtime_error"
    "FAIL!  : TestSansQt::exception_echappee() Caught unhandled exception: echappee"
    "tst_sans_qt.cpp("
    "Totals: 5 passed, 4 failed, 0 skipped")
foreach(attendu IN LISTS attendus)
    string(FIND "${sortie}" "${attendu}" place)
    if(place EQUAL -1)
        message(FATAL_ERROR "not in the output: ${attendu}")
    endif()
endforeach()
if(code EQUAL 0)
    message(FATAL_ERROR "failures, yet exit code 0")
endif()
