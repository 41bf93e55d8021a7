# Debian's hardening flags, as dpkg-buildflags gives them to a package that asks for all of
# them: stack protector, _FORTIFY_SOURCE, format checks, RELRO and immediate binding (Debian's
# compiler makes position-independent executables by default). Optimised builds only:
# _FORTIFY_SOURCE needs the optimiser, and the sanitizers bring their own checks. The
# optimisation and debug flags stay the build type's; the source paths stay absolute, so that
# builds of every folder share the compiler cache.
option(ZORVANE_DURCI "Build with Debian's hardening flags (from dpkg-buildflags)" ON)

find_program(DPKG_BUILDFLAGS dpkg-buildflags)
if(NOT ZORVANE_DURCI OR ZORVANE_SANITIZE OR ZORVANE_FUZZ OR CMAKE_BUILD_TYPE STREQUAL "Debug")
    return()
endif()
if(NOT DPKG_BUILDFLAGS)
    message(WARNING "dpkg-buildflags missing (dpkg-dev): built without hardening flags")
    return()
endif()

function(zv_drapeaux_debian variable quoi)
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env "DEB_BUILD_MAINT_OPTIONS=hardening=+all reproducible=-fixfilepath,-fixdebugpath"
                "DEB_${quoi}_MAINT_STRIP=-g -O2" ${DPKG_BUILDFLAGS} --get ${quoi}
        OUTPUT_VARIABLE drapeaux OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(drapeaux UNIX_COMMAND "${drapeaux}")
    set(${variable} ${drapeaux} PARENT_SCOPE)
endfunction()

zv_drapeaux_debian(cppflags CPPFLAGS)
zv_drapeaux_debian(cxxflags CXXFLAGS)
zv_drapeaux_debian(ldflags LDFLAGS)
add_compile_options(${cppflags} ${cxxflags})
add_link_options(${ldflags})
string(JOIN " " drapeaux ${cppflags} ${cxxflags} ${ldflags})
message(STATUS "Hardening flags: ${drapeaux}")
