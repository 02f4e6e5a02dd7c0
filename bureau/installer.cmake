# SPDX-FileCopyrightText: 2026 The KORALUME developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What `cmake --install` puts on a desktop system; debian/ makes the Debian package of it.
include(GNUInstallDirs)

set(KORALUME_ID fr.koralume.Koralume)
target_compile_definitions(koralume PRIVATE KORALUME_ID="${KORALUME_ID}" KORALUME_VERSION="${PROJECT_VERSION}")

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
