# The 32-bit Windows build: the program as shipped. Its tests run under
# 32-bit Wine; where the kernel refuses 32-bit Linux programs, only inside
# `scripts/wine-session --x86`, which hands them to QEMU's emulator.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)
set(MORVANE_TRIPLET i686-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-common.cmake)
set(CMAKE_CROSSCOMPILING_EMULATOR /usr/lib/wine/wine)
