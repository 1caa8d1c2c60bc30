# SPDX-FileCopyrightText: 2026 The QUADRILO developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The hint cases of the exercises fixture (parcours.json) as rows of C++
# initialisers, for the tests without Qt, which also run where no file can be
# read (under node, qemu): written while configuring, and again whenever the
# fixture changes. A row is {name, set-up, {answers before}, {refused
# answers}, {hints}}, a hint as its constant of the namespace textes.

# {"a", "b"} of a JSON array of texts; with ARGN, each text is a key of the
# texts fixture, "indice.racine", written as textes::indice::racine.
function(textes_en_liste json sortie)
    set(elements "")
    string(JSON nombre LENGTH "${json}")
    if(nombre GREATER 0)
        math(EXPR dernier "${nombre} - 1")
        foreach(i RANGE ${dernier})
            string(JSON valeur GET "${json}" ${i})
            if(ARGN)
                string(REPLACE "." "::" valeur "textes::${valeur}")
            else()
                string(REPLACE "\\" "\\\\" valeur "${valeur}")
                string(REPLACE "\"" "\\\"" valeur "${valeur}")
                set(valeur "\"${valeur}\"")
            endif()
            list(APPEND elements "${valeur}")
        endforeach()
    endif()
    list(JOIN elements ", " elements)
    set(${sortie} "{${elements}}" PARENT_SCOPE)
endfunction()

set(parcours_json ${CMAKE_CURRENT_LIST_DIR}/parcours.json)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${parcours_json})
file(READ ${parcours_json} json)
set(lignes "// Written from tests/support/parcours.json while configuring.\n")
string(JSON nombre LENGTH "${json}" indices)
math(EXPR dernier "${nombre} - 1")
foreach(i RANGE ${dernier})
    string(JSON nom GET "${json}" indices ${i} nom)
    string(JSON depart GET "${json}" indices ${i} depart)
    foreach(cle avant refusees)
        string(JSON liste GET "${json}" indices ${i} ${cle})
        textes_en_liste("${liste}" ${cle})
    endforeach()
    string(JSON liste GET "${json}" indices ${i} indices)
    textes_en_liste("${liste}" indices cles)
    string(APPEND lignes "{\"${nom}\", \"${depart}\", ${avant}, ${refusees}, ${indices}},\n")
endforeach()
set(attendu ${CMAKE_CURRENT_BINARY_DIR}/attendu)
file(WRITE ${attendu}/indices.inc.neuf "${lignes}")
file(COPY_FILE ${attendu}/indices.inc.neuf ${attendu}/indices.inc ONLY_IF_DIFFERENT)
