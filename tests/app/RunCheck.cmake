# Runs the skyrotor binary and checks what it did: cmake -DCHECK=... -DSKYROTOR=... -DINPUT=...
# -DWORK=... -P RunCheck.cmake
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(quick --headless --scene GameScene --frames 60 --seed 7)

function(count_lines text out)
    string(REGEX MATCHALL "\n" newlines "${text}")
    list(LENGTH newlines n)
    set(${out} ${n} PARENT_SCOPE)
endfunction()

function(expect_one_line_error args status needle)
    execute_process(COMMAND "${SKYROTOR}" ${args} RESULT_VARIABLE rc OUTPUT_VARIABLE out
                    ERROR_VARIABLE err)
    count_lines("${err}" lines)
    if(NOT rc EQUAL ${status} OR NOT lines EQUAL 1 OR NOT err MATCHES "${needle}")
        message(FATAL_ERROR "${args}: exit ${rc}, wanted ${status}; stderr:\n${err}")
    endif()
endfunction()

if(CHECK STREQUAL "determinism")
    set(run_args --headless --scene GameScene --frames 1200 --seed 11)
    # The runs must have done something worth comparing: take-off, flight under the dragged
    # finger, firing.
    set(wanted "\"name\":\"GameScene\"" "\"state\":\"TakeOff\"" "\"state\":\"Move\""
               "\"event\":\"shot\"")
    foreach(run 1 2)
        execute_process(COMMAND "${SKYROTOR}" ${run_args} --input "${INPUT}" --events
                        RESULT_VARIABLE rc OUTPUT_VARIABLE events_${run} ERROR_VARIABLE err)
        if(NOT rc EQUAL 0)
            message(FATAL_ERROR "run ${run}: exit ${rc}\n${err}")
        endif()
    endforeach()
    if(NOT events_1 STREQUAL events_2)
        file(WRITE "${WORK}/run1.jsonl" "${events_1}")
        file(WRITE "${WORK}/run2.jsonl" "${events_2}")
        message(FATAL_ERROR "two runs differ: see ${WORK}/run1.jsonl and run2.jsonl")
    endif()
    foreach(event ${wanted})
        string(FIND "${events_1}" "${event}" at)
        if(at EQUAL -1)
            message(FATAL_ERROR "no ${event} in the events:\n${events_1}")
        endif()
    endforeach()
elseif(CHECK STREQUAL "shipped_content")
    # Every template, scene and stage the game ships finds its sprites, animations and sounds.
    execute_process(COMMAND "${SKYROTOR}" --check-content RESULT_VARIABLE rc OUTPUT_VARIABLE out
                    ERROR_VARIABLE err)
    if(NOT rc EQUAL 0 OR NOT out STREQUAL "content OK\n")
        message(FATAL_ERROR "--check-content: exit ${rc}\n${out}${err}")
    endif()
elseif(CHECK STREQUAL "bad_content")
    # A content folder that is not there, or holds nothing, is no content at all.
    expect_one_line_error("--check-content;--content;${WORK}/nonexistent" 1 "no content folder")
    file(MAKE_DIRECTORY "${WORK}/empty")
    expect_one_line_error("--check-content;--content;${WORK}/empty" 1 "content folder is empty")
    # The shipped content without its title scene: the check fails, not the start.
    file(COPY "${CONTENT}/" DESTINATION "${WORK}/content")
    file(REMOVE "${WORK}/content/scenes/TitleScene.json")
    expect_one_line_error("--check-content;--content;${WORK}/content" 1
                          "scenes/TitleScene.json: missing")
    # A picture whose image data is corrupt, though every header and CRC is whole.
    file(COPY "${CONTENT}/scenes/TitleScene.json" DESTINATION "${WORK}/content/scenes")
    file(COPY "${CORRUPT_PNG}" DESTINATION "${WORK}/content/sprites")
    file(WRITE "${WORK}/content/sprites/corrupt.json" "{\"image\": \"corrupt.png\", \"frames\": {}}")
    execute_process(COMMAND "${SKYROTOR}" --check-content --content "${WORK}/content"
                    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT rc EQUAL 1 OR NOT err MATCHES "sprites/corrupt.png: cannot be decoded")
        message(FATAL_ERROR "corrupt picture: exit ${rc}\n${out}${err}")
    endif()
elseif(CHECK STREQUAL "bad_flag")
    expect_one_line_error("--fly" 2 "unknown option")
    expect_one_line_error("--headless;--frames;ten" 2 "--frames")
    expect_one_line_error("--invincible" 2 "needs --headless")
    expect_one_line_error("${quick};--scene;NoSuchScene" 2
                          "NoSuchScene.*scenes: ControlsScene, EndingScene")
    # Only a stage map is a stage, not any template.
    expect_one_line_error("${quick};--stage;AirExplosionLarge" 2 "no stage named.*stages: Stage1")
elseif(CHECK STREQUAL "help")
    # The help names the window's keys and the scenes and stages of the content it found.
    execute_process(COMMAND "${SKYROTOR}" -h RESULT_VARIABLE rc OUTPUT_VARIABLE out
                    ERROR_VARIABLE err)
    if(NOT rc EQUAL 0 OR NOT err STREQUAL "" OR NOT out MATCHES "\n  F11 .*\n  Stage1, ")
        message(FATAL_ERROR "-h: exit ${rc}\n${out}${err}")
    endif()
elseif(CHECK STREQUAL "bad_script")
    file(WRITE "${WORK}/script.txt" "# fine\n10 down 1 2\n11 hop\n")
    expect_one_line_error("${quick};--input;${WORK}/script.txt" 2 "script.txt:3: unknown command")
    # The whole script is checked before the run, even where the run never gets to.
    file(WRITE "${WORK}/late.txt" "10 down 1 2\n100000 hop\n")
    expect_one_line_error("${quick};--input;${WORK}/late.txt" 2 "late.txt:2: unknown command")
    expect_one_line_error("${quick};--input;${WORK}/missing.txt" 2 "missing.txt")
    # Neither a folder nor an endless device plays as an empty script.
    expect_one_line_error("${quick};--input;${WORK}" 2 "is a folder, not a regular file")
    expect_one_line_error("${quick};--input;/dev/zero" 2 "is a device, not a regular file")
    expect_one_line_error("--headless;--replay;${WORK}" 2 "is a folder, not a regular file")
    expect_one_line_error("--headless;--replay;/dev/zero" 2 "is a device, not a regular file")
    # The script's own bytes are shown escaped, never sent to the terminal.
    string(ASCII 27 escape)
    file(WRITE "${WORK}/escape.txt" "10 ${escape}[2J\n")
    expect_one_line_error("${quick};--input;${WORK}/escape.txt" 2 "unknown command .\\\\x1b\\[2J")
elseif(CHECK STREQUAL "corrupt_store")
    file(WRITE "${WORK}/store.json" "{\"HighScore\": 12")
    expect_one_line_error("${quick};--data-dir;${WORK}" 0 "store.json")
    file(READ "${WORK}/store.json.bad" kept)
    if(NOT kept STREQUAL "{\"HighScore\": 12")
        message(FATAL_ERROR "the damaged file was not kept as store.json.bad")
    endif()
elseif(CHECK STREQUAL "stored_controls")
    # Fire given to J in the store: a run reads it at its start, so J fires and Space does not.
    file(WRITE "${WORK}/store.json" "{\"KeyFire\": 13}")
    foreach(key J Space)
        file(WRITE "${WORK}/${key}.txt" "1 key ${key} down\n")
        execute_process(COMMAND "${SKYROTOR}" --headless --scene GameScene --frames 600 --seed 7
                                --data-dir "${WORK}" --input "${WORK}/${key}.txt" --events
                        RESULT_VARIABLE rc OUTPUT_VARIABLE events_${key} ERROR_VARIABLE err)
        if(NOT rc EQUAL 0 OR NOT err STREQUAL "")
            message(FATAL_ERROR "${key}: exit ${rc}\n${err}")
        endif()
    endforeach()
    if(NOT events_J MATCHES "\"event\":\"shot\"" OR events_Space MATCHES "\"event\":\"shot\"")
        message(FATAL_ERROR "J should fire and Space should not")
    endif()
elseif(CHECK STREQUAL "screenshot")
    execute_process(COMMAND "${SKYROTOR}" ${quick} --screen 256x456
                            --screenshot "30:${WORK}/a.png" --screenshot "30:${WORK}/b.png"
                    RESULT_VARIABLE rc ERROR_VARIABLE err)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "exit ${rc}\n${err}")
    endif()
    foreach(shot a b)
        file(READ "${WORK}/${shot}.png" header LIMIT 24 HEX)
        # The PNG signature, then the header chunk with the width and height: 256 x 456.
        if(NOT header STREQUAL "89504e470d0a1a0a0000000d4948445200000100000001c8")
            message(FATAL_ERROR "${shot}.png is not a 256x456 PNG: ${header}")
        endif()
    endforeach()
    # A screen of extreme shape, from the start and from a script's resize: the canvas is
    # capped, which one line says, and the screenshot is the screen's own size.
    file(WRITE "${WORK}/wide.txt" "1 resize 16384 1\n")
    foreach(how "--screen;16384x1" "--input;${WORK}/wide.txt")
        execute_process(COMMAND "${SKYROTOR}" --headless --frames 3 ${how}
                                --screenshot "2:${WORK}/wide.png"
                        RESULT_VARIABLE rc ERROR_VARIABLE err)
        count_lines("${err}" lines)
        if(NOT rc EQUAL 0 OR NOT lines EQUAL 1 OR NOT err MATCHES "capped at 4096x228")
            message(FATAL_ERROR "${how}: exit ${rc}\n${err}")
        endif()
        file(READ "${WORK}/wide.png" header LIMIT 24 HEX)
        if(NOT header STREQUAL "89504e470d0a1a0a0000000d494844520000400000000001")
            message(FATAL_ERROR "${how}: wide.png is not 16384x1: ${header}")
        endif()
    endforeach()
elseif(CHECK STREQUAL "replay")
    # A beginner's game on the test stage: hits, game overs with continues, and the change to
    # the next stage; its replay gives the same events, line for line.
    set(record_args --headless --scene GameScene --stage airtest --autoplay-skill 0 --seed 4
                    --frames 14000 --events --record "${WORK}/game.replay")
    execute_process(COMMAND "${SKYROTOR}" ${record_args} RESULT_VARIABLE rc
                    OUTPUT_VARIABLE recorded ERROR_VARIABLE err)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "recording: exit ${rc}\n${err}")
    endif()
    foreach(event "\"event\":\"hit\"" "\"event\":\"game_over\"" "\"event\":\"continue\""
                  "\"stage\":2")
        string(FIND "${recorded}" "${event}" at)
        if(at EQUAL -1)
            message(FATAL_ERROR "the recorded game has no ${event}")
        endif()
    endforeach()
    execute_process(COMMAND "${SKYROTOR}" --headless --replay "${WORK}/game.replay" --events
                    RESULT_VARIABLE rc OUTPUT_VARIABLE replayed ERROR_VARIABLE err)
    if(NOT rc EQUAL 0 OR NOT replayed STREQUAL recorded)
        file(WRITE "${WORK}/recorded.jsonl" "${recorded}")
        file(WRITE "${WORK}/replayed.jsonl" "${replayed}")
        message(FATAL_ERROR "exit ${rc}, or the replay's events differ: see ${WORK}\n${err}")
    endif()
    # A copy cut short is refused with one line and status 2 (the parser's tests go through
    # every kind of fault; this is the binary's way of saying so).
    file(READ "${WORK}/game.replay" start LIMIT 200)
    file(WRITE "${WORK}/cut.replay" "${start}")
    expect_one_line_error("--headless;--replay;${WORK}/cut.replay" 2 "cut.replay: ")
    expect_one_line_error("--headless;--replay;${WORK}/missing.replay" 2 "missing.replay: ")
else()
    message(FATAL_ERROR "unknown check ${CHECK}")
endif()
