# SPDX-FileCopyrightText: 2026 The QUADRILO developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The texts fixture (textes.json) as C++ constants of the namespace textes, for
# the tests without Qt, which also run where no file can be read (under node,
# qemu): written while configuring, and again whenever the fixture changes.
# Each key becomes a constant, each object a namespace; "_" keys are notes.
function(textes_en_cpp json retrait sortie)
    set(lignes "")
    string(JSON nombre LENGTH "${json}")
    math(EXPR dernier "${nombre} - 1")
    foreach(i RANGE ${dernier})
        string(JSON cle MEMBER "${json}" ${i})
        if(cle MATCHES "^_")
            continue()
        endif()
        string(JSON genre TYPE "${json}" ${cle})
        string(JSON valeur GET "${json}" ${cle})
        if(genre STREQUAL "OBJECT")
            textes_en_cpp("${valeur}" "${retrait}    " interieur)
            string(APPEND lignes "${retrait}namespace ${cle} {\n${interieur}${retrait}}\n")
        else()
            string(REPLACE "\\" "\\\\" valeur "${valeur}")
            string(REPLACE "\"" "\\\"" valeur "${valeur}")
            string(REPLACE "\n" "\\n" valeur "${valeur}")
            string(APPEND lignes "${retrait}inline constexpr const char* ${cle} = \"${valeur}\";\n")
        endif()
    endforeach()
    set(${sortie} "${lignes}" PARENT_SCOPE)
endfunction()

set(textes_json ${CMAKE_CURRENT_LIST_DIR}/textes.json)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${textes_json})
file(READ ${textes_json} json)
textes_en_cpp("${json}" "" constantes)
# Rewritten only when it changes, so that configuring again rebuilds nothing.
set(attendu ${CMAKE_CURRENT_BINARY_DIR}/attendu)
file(WRITE ${attendu}/textes_attendus.inc.neuf
     "// Written from tests/support/textes.json while configuring.\n"
     "namespace textes {\n${constantes}} // namespace textes\n")
file(COPY_FILE ${attendu}/textes_attendus.inc.neuf ${attendu}/textes_attendus.inc ONLY_IF_DIFFERENT)
