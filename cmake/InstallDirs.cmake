# SPDX-License-Identifier: GPL-3.0-or-later
# Where an install puts the game, after Debian's layout for games: the program in <prefix>/games, its data
# in <prefix>/share/games/korvaxe. The game finds its data from its own folder by the relative path between
# the two, so a moved prefix still plays.
# Debian keeps a package's documents under its lower-case name.
set(CMAKE_INSTALL_DOCDIR share/doc/korvaxe CACHE PATH "Where the documents are installed (relative to the prefix)")
include(GNUInstallDirs)
set(KORVAXE_INSTALL_GAMESDIR games CACHE PATH "Where the game's program is installed (relative to the prefix)")
set(KORVAXE_INSTALL_GAMEDATADIR ${CMAKE_INSTALL_DATADIR}/games/korvaxe CACHE PATH
  "Where the game's textures, music and sounds are installed (relative to the prefix)")
foreach(dir GAMESDIR GAMEDATADIR)
  if(IS_ABSOLUTE "${KORVAXE_INSTALL_${dir}}")
    set(KORVAXE_FULL_${dir} "${KORVAXE_INSTALL_${dir}}")
  else()
    set(KORVAXE_FULL_${dir} "${CMAKE_INSTALL_PREFIX}/${KORVAXE_INSTALL_${dir}}")
  endif()
endforeach()
file(RELATIVE_PATH KORVAXE_DATA_FROM_BIN "${KORVAXE_FULL_GAMESDIR}" "${KORVAXE_FULL_GAMEDATADIR}")
