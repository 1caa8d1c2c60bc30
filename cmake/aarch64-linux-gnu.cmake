# SPDX-FileCopyrightText: 2026 The QUADRILO developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Cross build for arm64 with Debian's cross compiler and the arm64 packages
# installed beside the host's (dpkg --add-architecture arm64); CTest runs
# every program under qemu. Usage: cmake -DCMAKE_TOOLCHAIN_FILE=<this> ...
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

# qemu finds the arm64 loader and libraries where multiarch puts them;
# QEMU_LD_PREFIX must stay unset, or it mixes in the host's C library.
find_program(QUADRILO_QEMU qemu-aarch64 REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${QUADRILO_QEMU})

# Qt's tools (moc, rcc) are the host's: Qt finds their CMake files there.
set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)
