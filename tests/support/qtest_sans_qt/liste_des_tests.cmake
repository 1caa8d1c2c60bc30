# SPDX-FileCopyrightText: 2026 The QUADRILO developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Stands in for moc: reads the test class that derives from QObject in SOURCE
# and writes to SORTIE the definition of the slot list that Q_OBJECT declares,
# in declaration order: every `void name()`, declared or defined, under
# `private slots:` at the class's own level.
# Usage: cmake -DSOURCE=tst_x.cpp -DSORTIE=tst_x.moc -P liste_des_tests.cmake
file(STRINGS "${SOURCE}" lignes)
set(classe "")
set(profondeur 0) # of braces inside the class
set(dans_classe FALSE)
set(dans_slots FALSE)
set(appels "")
foreach(ligne IN LISTS lignes)
    string(REGEX REPLACE "\"([^\"\\]|\\.)*\"|'([^'\\]|\\.)*'" "\"\"" ligne "${ligne}")
    string(REGEX REPLACE "//.*" "" ligne "${ligne}")
    if(classe STREQUAL "")
        if(ligne MATCHES "class +([A-Za-z_][A-Za-z0-9_]*) *(final)? *: *public +QObject")
            set(classe "${CMAKE_MATCH_1}")
        else()
            continue()
        endif()
    elseif(profondeur EQUAL 1)
        if(ligne MATCHES "^ *private +(slots|Q_SLOTS) *:")
            set(dans_slots TRUE)
        elseif(ligne MATCHES "^ *(public|protected|private|signals|Q_SIGNALS)[ a-zA-Z_]*:")
            set(dans_slots FALSE)
        elseif(dans_slots AND ligne MATCHES "^ *void +([A-Za-z_][A-Za-z0-9_]*) *\\( *\\)")
            string(APPEND appels "        {\"${CMAKE_MATCH_1}\", [t] { t->${CMAKE_MATCH_1}(); }},\n")
        endif()
    endif()
    string(REGEX MATCHALL "{" ouvrantes "${ligne}")
    string(REGEX MATCHALL "}" fermantes "${ligne}")
    list(LENGTH ouvrantes o)
    list(LENGTH fermantes f)
    math(EXPR profondeur "${profondeur} + ${o} - ${f}")
    if(profondeur GREATER 0)
        set(dans_classe TRUE)
    elseif(dans_classe)
        break()
    endif()
endforeach()
if(classe STREQUAL "" OR appels STREQUAL "")
    message(FATAL_ERROR "${SOURCE}: no QObject class with private slots")
endif()
file(WRITE "${SORTIE}.tmp"
    "// Written by the build from ${classe}'s declaration: its private slots.\n"
    "::QTest::Fonctions ${classe}::qt_fonctions_de_test(void* objet) {\n"
    "    auto* t = static_cast<${classe}*>(objet);\n"
    "    return {\n${appels}    };\n"
    "}\n")
file(COPY_FILE "${SORTIE}.tmp" "${SORTIE}" ONLY_IF_DIFFERENT)
file(REMOVE "${SORTIE}.tmp")
