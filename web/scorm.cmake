# SPDX-FileCopyrightText: 2026 The QUADRILO developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The page as a SCORM 1.2 package for a school's learning platform:
# quadrilo-scorm.zip holds the manifest at its root, the very page it
# launches, and the licences of the program and of the font inside the page.
# Its entries carry one fixed date, so the same sources give the same zip.
set(dossier_scorm ${CMAKE_CURRENT_BINARY_DIR}/scorm)
set(paquet_scorm ${PROJECT_BINARY_DIR}/quadrilo-scorm.zip)
set(licence_police /usr/share/doc/fonts-comic-neue/copyright)
configure_file(imsmanifest.xml.in ${dossier_scorm}/imsmanifest.xml @ONLY)
add_custom_command(OUTPUT ${paquet_scorm}
    COMMAND ${CMAKE_COMMAND} -E copy ${page} ${dossier_scorm}/quadrilo.html
    COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/LICENSES/GPL-3.0-or-later.txt
        ${dossier_scorm}/licences/GPL-3.0-or-later.txt
    COMMAND ${CMAKE_COMMAND} -E copy ${licence_police} ${dossier_scorm}/licences/comic-neue.txt
    COMMAND ${CMAKE_COMMAND} -E rm -f ${paquet_scorm}
    COMMAND ${CMAKE_COMMAND} -E chdir ${dossier_scorm}
        ${CMAKE_COMMAND} -E tar cf ${paquet_scorm} --format=zip "--mtime=2026-01-01 00:00:00 UTC"
        imsmanifest.xml quadrilo.html licences/GPL-3.0-or-later.txt licences/comic-neue.txt
    DEPENDS ${page} ${dossier_scorm}/imsmanifest.xml
        ${PROJECT_SOURCE_DIR}/LICENSES/GPL-3.0-or-later.txt ${licence_police}
    COMMENT "Writing quadrilo-scorm.zip"
    VERBATIM)
add_custom_target(paquet_scorm ALL DEPENDS ${paquet_scorm})
