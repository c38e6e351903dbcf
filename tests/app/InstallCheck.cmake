# Installs the build into a fresh prefix and runs the installed game from there:
# cmake -DBUILD=... -DWORK=... -P InstallCheck.cmake
file(REMOVE_RECURSE "${WORK}")
set(prefix "${WORK}/prefix")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD}" --prefix "${prefix}"
                RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "cmake --install: exit ${rc}\n${err}")
endif()

include(GNUInstallDirs)
set(game "${prefix}/${CMAKE_INSTALL_BINDIR}/skyrotor")
set(data "${prefix}/${CMAKE_INSTALL_DATADIR}")
foreach(file "${game}" "${data}/skyrotor/content/scenes/TitleScene.json"
        "${data}/skyrotor/content/sprites/player.png"
        "${data}/applications/com.example.skyrotor.desktop"
        "${data}/icons/hicolor/128x128/apps/com.example.skyrotor.png"
        "${data}/metainfo/com.example.skyrotor.metainfo.xml")
    if(NOT EXISTS "${file}")
        message(FATAL_ERROR "not installed: ${file}")
    endif()
endforeach()
file(READ "${data}/icons/hicolor/128x128/apps/com.example.skyrotor.png" header LIMIT 24 HEX)
if(NOT header MATCHES "^89504e47.*0000008000000080$")
    message(FATAL_ERROR "the icon is not a 128 x 128 PNG: ${header}")
endif()

# Moved elsewhere, the tree still finds its own content beside the binary.
file(RENAME "${prefix}" "${WORK}/moved")
set(game "${WORK}/moved/${CMAKE_INSTALL_BINDIR}/skyrotor")
set(data "${WORK}/moved/${CMAKE_INSTALL_DATADIR}")
execute_process(COMMAND "${game}" --headless --scene GameScene --frames 120 --events
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT out MATCHES "\"event\":\"scene\"")
    message(FATAL_ERROR "installed game: exit ${rc}\n${err}")
endif()
# It loads that content, not the source tree's: a fault planted there is found.
file(WRITE "${data}/skyrotor/content/scenes/TitleScene.json" "{ broken")
execute_process(COMMAND "${game}" --check-content RESULT_VARIABLE rc OUTPUT_VARIABLE out
                ERROR_VARIABLE err)
if(rc EQUAL 0 OR NOT err MATCHES "TitleScene.json: line 1, column 3: bad JSON")
    message(FATAL_ERROR "installed game did not read its installed content: exit ${rc}\n${err}")
endif()
file(REMOVE_RECURSE "${WORK}")
