# SPDX-License-Identifier: GPL-3.0-or-later
# What `cmake --install` lays out, and the Debian package CPack builds from it (scripts/package). The data
# are the generator's three folders as the build writes them under assets/, never the player's assets/data/.
install(TARGETS korvaxe RUNTIME DESTINATION ${KORVAXE_INSTALL_GAMESDIR})
foreach(kind textures music sounds)
  install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/${kind} DESTINATION ${KORVAXE_INSTALL_GAMEDATADIR})
endforeach()
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
set(KORVAXE_APP_ID org.korvaxe.Korvaxe)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/${KORVAXE_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/${KORVAXE_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The manual page and the longer documents go in compressed, without a time stamp, as Debian wants them.
set(compressed)
foreach(file packaging/korvaxe.6 packaging/changelog NEWS)
  get_filename_component(name ${file} NAME)
  set(copy ${CMAKE_BINARY_DIR}/packaging/${name})
  add_custom_command(OUTPUT ${copy}.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/${file} ${copy}
    COMMAND gzip -9nf ${copy}
    DEPENDS ${CMAKE_SOURCE_DIR}/${file}
    VERBATIM)
  list(APPEND compressed ${copy}.gz)
endforeach()
add_custom_target(compressed_docs ALL DEPENDS ${compressed})
install(FILES ${CMAKE_BINARY_DIR}/packaging/korvaxe.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/copyright ${CMAKE_BINARY_DIR}/packaging/changelog.gz
  ${CMAKE_BINARY_DIR}/packaging/NEWS.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME korvaxe)
set(CPACK_PACKAGE_VENDOR "The Korvaxe developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "side-scrolling run-and-gun game")
# dpkg shows the description as it stands: lines of at most 80 characters.
set(CPACK_PACKAGE_DESCRIPTION "Run, jump, shoot, throw grenades and knife your way through two levels,
one with a hard variant, and an endless survival arena, against soldiers,
rocket divers, tanks, a helicopter and a final boss. Won runs enter top-ten
tables kept in the player's home folder, beside the key bindings, volumes
and display choices. Every picture, sound and tune is made by the game's
own generator.")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Korvaxe maintainers <maintainers@users.noreply.c-seed-804fbcfd.example>")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# dpkg-shlibdeps reads the program's libraries and names their packages.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_THREADS 0)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
