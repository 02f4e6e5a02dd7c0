# SPDX-FileCopyrightText: 2026 The KORALUME developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What `cmake --install` puts on a desktop system, and the Debian package CPack makes of it.
include(GNUInstallDirs)

set(KORALUME_ID fr.koralume.Koralume)
target_compile_definitions(koralume PRIVATE KORALUME_ID="${KORALUME_ID}")

install(TARGETS koralume RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${CMAKE_CURRENT_LIST_DIR}/${KORALUME_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/${KORALUME_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The program's icon (the swirl with its 6) under the application's id, and the window's plain
# swirl beside it: each as drawn at 32 pixels, rendered from its SVG above that, and the SVG.
set(icones_dessins icone6 icone)
set(icones_noms ${KORALUME_ID} ${KORALUME_ID}-fenetre)
set(theme ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
foreach(dessin nom IN ZIP_LISTS icones_dessins icones_noms)
    install(FILES ${PROJECT_SOURCE_DIR}/assets/${dessin}.png DESTINATION ${theme}/32x32/apps RENAME ${nom}.png)
    foreach(cote 48 64 128 256)
        install(FILES ${PROJECT_SOURCE_DIR}/assets/${dessin}-${cote}.png
                DESTINATION ${theme}/${cote}x${cote}/apps RENAME ${nom}.png)
    endforeach()
    install(FILES ${PROJECT_SOURCE_DIR}/assets/${dessin}.svg DESTINATION ${theme}/scalable/apps RENAME ${nom}.svg)
endforeach()

# The manual page, in English and in French.
install(FILES ${CMAKE_CURRENT_LIST_DIR}/koralume.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/koralume.fr.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/fr/man1 RENAME koralume.1)

# The Debian package, for packagers: `cmake --build build --target package`.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME koralume)
set(CPACK_PACKAGE_VENDOR "KORALUME")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "long division trainer for children, in French")
string(CONCAT CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "An owl asks every question of a long division, done by hand in the French written layout:\n"
    "the first partial dividend, then each quotient digit with its product and remainder, and\n"
    "the digit to bring down. Every answer is checked at once; a help button fills in the answer\n"
    "in red; at the end comes the equality with the number of errors and of help requests.\n"
    "Three levels, for children of about 8 to 11. All texts are in French.")
set(CPACK_PACKAGE_CONTACT "Seed 39433ee1 maintainers <maintainers@users.noreply.c-seed-39433ee1.example>"
    CACHE STRING "Maintainer of the Debian package")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://koralume.fr/")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# The libraries come from the binary itself; the fonts are not linked but the layout is drawn
# to their metrics: Comic Neue for the texts and digits, Liberation Sans for the equality signs.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-comic-neue, fonts-liberation2")
include(CPack)
