# Installs the build into a fresh prefix and runs the installed game from there:
# cmake -DBUILD=... -DWORK=... -DSKYROTOR=... -DBINDIR=... -DAPP_ID=... -P InstallCheck.cmake
file(REMOVE_RECURSE "${WORK}")
set(prefix "${WORK}/prefix")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD}" --prefix "${prefix}"
                RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "cmake --install: exit ${rc}\n${err}")
endif()

include(GNUInstallDirs)
set(game "${prefix}/${BINDIR}/skyrotor")
set(data "${prefix}/${CMAKE_INSTALL_DATADIR}")
set(content "${data}/skyrotor/content")
set(desktop "${data}/applications/${APP_ID}.desktop")
foreach(file "${game}" "${content}/scenes/TitleScene.json" "${content}/sprites/player.png"
        "${content}/stages/editor/spawner-icons.tsj" "${desktop}"
        "${data}/icons/hicolor/128x128/apps/${APP_ID}.png"
        "${data}/metainfo/${APP_ID}.metainfo.xml" "${data}/doc/skyrotor/copyright"
        "${data}/doc/skyrotor/changelog.gz")
    if(NOT EXISTS "${file}")
        message(FATAL_ERROR "not installed: ${file}")
    endif()
endforeach()
# What only the map editor or a reader opens stays behind.
foreach(file ASSETS.md tiles/terrain-tiles.md stages/skyrotor.tiled-project
        stages/editor/spawner-icons.png)
    if(EXISTS "${content}/${file}")
        message(FATAL_ERROR "installed, though only the editor uses it: ${content}/${file}")
    endif()
endforeach()
file(READ "${data}/icons/hicolor/128x128/apps/${APP_ID}.png" header LIMIT 24 HEX)
if(NOT header MATCHES "^89504e47.*0000008000000080$")
    message(FATAL_ERROR "the icon is not a 128 x 128 PNG: ${header}")
endif()
# The installed binary is stripped; the build keeps the one with its debugging information.
file(SIZE "${game}" installed_size)
file(SIZE "${SKYROTOR}" built_size)
if(NOT installed_size LESS built_size)
    message(FATAL_ERROR "the installed binary (${installed_size} bytes) is not stripped "
                        "(the build's: ${built_size} bytes)")
endif()
# The menu starts the binary where it was installed, whether that folder is on the PATH or not.
file(STRINGS "${desktop}" exec REGEX "^(Try)?Exec=")
if(NOT exec STREQUAL "Exec=${game};TryExec=${game}")
    message(FATAL_ERROR "${desktop} does not start ${game}: ${exec}")
endif()
# Both files pass their formats' own checks.
foreach(check "desktop-file-validate;${desktop}"
        "appstreamcli;validate;--no-net;--explain;${data}/metainfo/${APP_ID}.metainfo.xml")
    execute_process(COMMAND ${check} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT rc EQUAL 0 OR out MATCHES "[EW]: ")
        message(FATAL_ERROR "${check}: exit ${rc}\n${out}${err}")
    endif()
endforeach()

# Moved elsewhere, the tree still finds its own content beside the binary.
file(RENAME "${prefix}" "${WORK}/moved")
set(game "${WORK}/moved/${BINDIR}/skyrotor")
set(content "${WORK}/moved/${CMAKE_INSTALL_DATADIR}/skyrotor/content")
execute_process(COMMAND "${game}" --headless --scene GameScene --frames 120 --events
                        --record "${WORK}/installed.replay"
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT out MATCHES "\"event\":\"scene\"")
    message(FATAL_ERROR "installed game: exit ${rc}\n${err}")
endif()
# Its content is the build's, less the editor's files: the build plays its replay.
execute_process(COMMAND "${SKYROTOR}" --headless --replay "${WORK}/installed.replay"
                RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the build refused the installed game's replay: exit ${rc}\n${err}")
endif()
# It loads that content, not the source tree's: a fault planted there is found.
file(WRITE "${content}/scenes/TitleScene.json" "{ broken")
execute_process(COMMAND "${game}" --check-content RESULT_VARIABLE rc OUTPUT_VARIABLE out
                ERROR_VARIABLE err)
if(rc EQUAL 0 OR NOT err MATCHES "TitleScene.json: line 1, column 3: bad JSON")
    message(FATAL_ERROR "installed game did not read its installed content: exit ${rc}\n${err}")
endif()
file(REMOVE_RECURSE "${WORK}")
