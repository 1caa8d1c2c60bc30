# SPDX-FileCopyrightText: 2026 The QUADRILO developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Writes the one self-contained page: the template with the style, the font
# (base64), the introduction's text, the module (its WebAssembly already
# inside as base64), the script and the learning platform's script put in
# place. Run with cmake -P and the -D variables of web/CMakeLists.txt.
cmake_minimum_required(VERSION 3.22)
file(READ ${MODELE} page)
file(READ ${STYLE} style)
file(READ ${SCRIPT} script)
file(READ ${SCORM} scorm)
file(READ ${MODULE} module)
# The text is the file's one raw string literal, R"(...)".
file(READ ${INTRODUCTION} introduction)
if(NOT introduction MATCHES "R\"\\((.*)\\)\"")
    message(FATAL_ERROR "no R\"(...)\" literal in ${INTRODUCTION}")
endif()
set(introduction "${CMAKE_MATCH_1}")
string(REPLACE "&" "&amp;" introduction "${introduction}")
string(REPLACE "<" "&lt;" introduction "${introduction}")
execute_process(COMMAND base64 -w0 ${POLICE} OUTPUT_VARIABLE police
                COMMAND_ERROR_IS_FATAL ANY)
# The module's text may hold "@" and the script "</" only where HTML allows it.
string(FIND "${script}" "</script" fin)
if(NOT fin EQUAL -1)
    message(FATAL_ERROR "the script holds </script")
endif()
string(FIND "${scorm}" "</script" fin)
if(NOT fin EQUAL -1)
    message(FATAL_ERROR "the platform's script holds </script")
endif()
string(REPLACE "@INTRODUCTION@" "${introduction}" page "${page}")
string(REPLACE "@POLICE@" "${police}" page "${page}")
string(REPLACE "@STYLE@" "${style}" page "${page}")
string(REPLACE "@SCORM@" "${scorm}" page "${page}")
string(REPLACE "@SCRIPT@" "${script}" page "${page}")
string(REPLACE "@MODULE@" "${module}" page "${page}")
file(WRITE ${SORTIE} "${page}")
