# SPDX-FileCopyrightText: 2026 The QUADRILO developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Cross build for i386 with Debian's g++-i686-linux-gnu, for the builds
# without Qt. Programs are linked statically and run
# under qemu-i386: a 64-bit kernel may lack the 32-bit personality, and the
# host has no i386 loader. Usage: cmake -DCMAKE_TOOLCHAIN_FILE=<this> ...
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR i686)
set(CMAKE_C_COMPILER i686-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER i686-linux-gnu-g++)
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
find_program(QUADRILO_QEMU_I386 qemu-i386 REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${QUADRILO_QEMU_I386})
