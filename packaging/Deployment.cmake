# Deployment settings: whoever ships the game sets these (-DNAME=VALUE; README, Packaging).
# Each default is a safe placeholder that builds and runs; configuring with one still in use
# says so in one line.
set(skyrotor_placeholders "")

function(skyrotor_setting name placeholder help)
    set(${name} "${placeholder}" CACHE STRING "${help}")
    if("${${name}}" STREQUAL "${placeholder}")
        list(APPEND skyrotor_placeholders ${name})
        set(skyrotor_placeholders "${skyrotor_placeholders}" PARENT_SCOPE)
    endif()
endfunction()

skyrotor_setting(SKYROTOR_PRIVACY_POLICY_URL "https://skyrotor.example.com/privacy-policy/"
    "Address the title screen's privacy-policy button opens (https, path /privacy-policy/)")
skyrotor_setting(SKYROTOR_AD_UNIT_ID "pub-0000000000000000/0000000000"
    "Ad-unit identifier passed with every banner request")
skyrotor_setting(SKYROTOR_APP_ID "com.example.skyrotor"
    "Reverse-DNS application id: the desktop entry's, icon's and AppStream file's name")
skyrotor_setting(SKYROTOR_MAINTAINER "Skyrotor <games@example.com>"
    "Name <address> of whoever answers for the package: its Maintainer and changelog")

# The button opens nothing but such an address, so a wrong one would leave it dead.
if(NOT SKYROTOR_PRIVACY_POLICY_URL MATCHES "^https://[^/?#@ ]+/privacy-policy/$")
    message(FATAL_ERROR "SKYROTOR_PRIVACY_POLICY_URL \"${SKYROTOR_PRIVACY_POLICY_URL}\" is not "
                        "https://HOST/privacy-policy/")
endif()
if(NOT SKYROTOR_APP_ID MATCHES "^[A-Za-z][A-Za-z0-9_]*(\\.[A-Za-z][A-Za-z0-9_-]*)+$")
    message(FATAL_ERROR "SKYROTOR_APP_ID \"${SKYROTOR_APP_ID}\" is not a reverse-DNS id "
                        "such as org.example.skyrotor")
endif()
if(NOT SKYROTOR_MAINTAINER MATCHES "^[^<>]+ <[^<> ]+@[^<> ]+>$")
    message(FATAL_ERROR "SKYROTOR_MAINTAINER \"${SKYROTOR_MAINTAINER}\" is not "
                        "\"Name <address>\"")
endif()

if(skyrotor_placeholders)
    string(JOIN ", " placeholder_list ${skyrotor_placeholders})
    message(NOTICE "Skyrotor: placeholder deployment settings in use: ${placeholder_list} "
                   "(README, Packaging)")
endif()
