# cmake --install and the Debian package lay the game out as a Debian game: the executable in
# <prefix>/games for the system (/usr, /usr/local, whose games folder is on every user's PATH) and
# in <prefix>/bin for any other prefix (~/.local/bin is on the PATH, ~/.local/games is not), the
# shipped data in <prefix>/share/games/zorvane, only read by the game, a desktop entry, the icon
# at the sizes of the hicolor theme and as vector pictures, the AppStream metainfo, a manual
# page, the copyright and the changelog. The data comes from the staging folder, which holds the
# shipped files only: never from the build's game folder, which is played with. The player's
# files go to $XDG_DATA_HOME/zorvane (see shell/Dossiers.h).
set(ZORVANE_INSTALL_BINDIR "" CACHE STRING
    "Folder of the executable, under the prefix (empty: games under /usr and /usr/local, else bin)")
set(ZORVANE_INSTALL_DATADIR share/games/zorvane CACHE STRING "Folder of the data, under the prefix")
# The release of this version: the date of its changelog entry and of its metainfo.
set(ZORVANE_DATE 2026-12-10)
set(ZORVANE_DATE_CHANGELOG "Thu, 10 Dec 2026 12:00:00 +0000")
set(ZORVANE_MAINTENEUR "Équipe Zorvane <maintainers@users.noreply.c-seed-8e5ab8eb.example>")

# The executable finds the data from its own folder, wherever the prefix is: games and bin are
# both one level below it.
set(bindir "${ZORVANE_INSTALL_BINDIR}")
if(NOT bindir)
    set(bindir games)
endif()
file(RELATIVE_PATH donnees_relatives /${bindir} /${ZORVANE_INSTALL_DATADIR})
target_compile_definitions(zorvane PRIVATE ZORVANE_DONNEES_INSTALLEES="${donnees_relatives}")

set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(source ${PROJECT_SOURCE_DIR}/data/installation)
set(construit ${CMAKE_BINARY_DIR}/installation)

# The desktop entry, the metainfo and the icon share the game's reverse-DNS name.
set(ZORVANE_ID org.zorvane.Zorvane)
configure_file(${source}/${ZORVANE_ID}.metainfo.xml.in ${construit}/${ZORVANE_ID}.metainfo.xml @ONLY)
configure_file(${source}/changelog.in ${construit}/changelog @ONLY)
configure_file(${source}/zorvane.6 ${construit}/zorvane.6 @ONLY)
add_custom_command(
    OUTPUT ${construit}/changelog.gz ${construit}/zorvane.6.gz
    COMMAND gzip -9nkf ${construit}/changelog ${construit}/zorvane.6
    DEPENDS ${construit}/changelog ${construit}/zorvane.6
    COMMENT "Compressing the changelog and the manual page"
    VERBATIM)
add_custom_target(zv_installation ALL DEPENDS ${construit}/changelog.gz ${construit}/zorvane.6.gz)

# The executable's folder depends on the prefix, known only when installing: zv_bindir is set then.
install(CODE "set(zv_bindir \"${ZORVANE_INSTALL_BINDIR}\")")
install(CODE [[
    if(NOT zv_bindir)
        if(CMAKE_INSTALL_PREFIX MATCHES "^/usr(/local)?/?$")
            set(zv_bindir games)
        else()
            set(zv_bindir bin)
        endif()
    endif()
]])
install(TARGETS zorvane RUNTIME DESTINATION "\${zv_bindir}")
install(DIRECTORY ${ZORVANE_LIVRAISON_DIR}/ DESTINATION ${ZORVANE_INSTALL_DATADIR})
foreach(cote IN LISTS ZORVANE_TAILLES_ICONE)
    install(FILES ${ZV_IMAGES_DIR}/icones/${cote}x${cote}/zorvane.png
            DESTINATION share/icons/hicolor/${cote}x${cote}/apps RENAME ${ZORVANE_ID}.png)
endforeach()
install(FILES ${source}/${ZORVANE_ID}.svg DESTINATION share/icons/hicolor/scalable/apps)
install(FILES ${source}/${ZORVANE_ID}-symbolic.svg DESTINATION share/icons/hicolor/symbolic/apps)
install(FILES ${construit}/${ZORVANE_ID}.metainfo.xml DESTINATION share/metainfo)
install(FILES ${construit}/zorvane.6.gz DESTINATION share/man/man6)
install(FILES ${source}/copyright ${construit}/changelog.gz DESTINATION share/doc/zorvane)
install(FILES ${source}/lintian-overrides DESTINATION share/lintian/overrides RENAME zorvane)
# The desktop entry names the executable by its full path, known only once the prefix is.
install(CODE "set(zv_modele \"${source}/${ZORVANE_ID}.desktop.in\")
              set(zv_entree \"${ZORVANE_ID}.desktop\")")
install(CODE [[
    file(READ "${zv_modele}" texte)
    string(REPLACE "@EXECUTABLE@" "${CMAKE_INSTALL_PREFIX}/${zv_bindir}/zorvane" texte "${texte}")
    set(dossier "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/share/applications")
    message(STATUS "Installing: ${dossier}/${zv_entree}")
    file(MAKE_DIRECTORY "${dossier}")
    file(WRITE "${dossier}/${zv_entree}" "${texte}")
    file(CHMOD "${dossier}/${zv_entree}" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
]])
