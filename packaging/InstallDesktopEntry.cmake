# Writes the desktop entry with the installed binary's full path and installs it; the
# variables come from the install code before it (packaging/CMakeLists.txt).
get_filename_component(binary "${CMAKE_INSTALL_PREFIX}/${skyrotor_binary}" ABSOLUTE)
# TryExec is a plain string, where only a backslash is escaped. Exec's program is quoted when
# it holds anything but the plainest characters: \ " ` $ escaped inside the quotes, then every
# backslash escaped again as in any string of the file, and % doubled.
string(REPLACE "\\" "\\\\" try_exec "${binary}")
set(exec "${binary}")
if(NOT exec MATCHES "^[A-Za-z0-9/._+-]+$")
    string(REGEX REPLACE "([\\\\\"`$])" "\\\\\\1" exec "${exec}")
    string(REPLACE "\\" "\\\\" exec "${exec}")
    string(REPLACE "%" "%%" exec "${exec}")
    set(exec "\"${exec}\"")
endif()
file(READ "${skyrotor_desktop_template}" entry)
string(REPLACE "@SKYROTOR_APP_ID@" "${skyrotor_app_id}" entry "${entry}")
string(REPLACE "@SKYROTOR_EXEC@" "${exec}" entry "${entry}")
string(REPLACE "@SKYROTOR_TRY_EXEC@" "${try_exec}" entry "${entry}")
file(WRITE "${skyrotor_desktop}" "${entry}")
file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/${skyrotor_applications}" TYPE FILE
     FILES "${skyrotor_desktop}")
