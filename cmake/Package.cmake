# The Debian package (`make package`): CPack's DEB generator on a build for /usr and /etc. The
# key pair is made by the package's postinst on each machine, never shipped: the install code
# that makes it stands back while CPack stages (CORVALITH_PACKAGING, set by the CPack project
# file).
# The policy tool is the administrator's, where an administrator looks for it; it finds the
# policy at ../share/corvalith from its folder.
set(CORVALITH_POLICY_TOOL "${CMAKE_INSTALL_FULL_SBINDIR}/corvalith-cups-policy")
install(PROGRAMS packaging/cups-policy DESTINATION ${CMAKE_INSTALL_SBINDIR}
        RENAME corvalith-cups-policy)
set(CORVALITH_CUPS_QUEUES "${CMAKE_INSTALL_FULL_LIBEXECDIR}/corvalith/corvalith-cups-queues")

# Only the system's own cupsd is restarted, never a private one of another user.
set(CORVALITH_RESTART_CUPS
    "if [ -d /run/systemd/system ]; then systemctl try-restart cups.service || true; elif [ -f /run/cups/cupsd.pid ] && kill -0 \"$(cat /run/cups/cupsd.pid)\" 2>/dev/null; then invoke-rc.d cups restart || true; fi")
set(package_dir "${PROJECT_BINARY_DIR}/debian-package")
# Both maintainer scripts read the driver's queues the same way.
file(READ ${PROJECT_SOURCE_DIR}/packaging/driver-queues.sh CORVALITH_DRIVER_QUEUES)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
                                       ${PROJECT_SOURCE_DIR}/packaging/driver-queues.sh)
foreach(script postinst postrm)
  configure_file(packaging/${script}.in ${package_dir}/${script} @ONLY
                 FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                  WORLD_READ WORLD_EXECUTE)
endforeach()
set(conffiles "")
foreach(name driver-defaults.conf password-key.conf web-service.conf)
  string(APPEND conffiles "${CORVALITH_CONFIG_DIR}/${name}\n")
endforeach()
file(WRITE ${package_dir}/conffiles "${conffiles}")

# The desktop entry, which opens the settings of a queue of the driver: its name in the nine
# languages of the localisation's PO files (the main window's title); its comment, in the same
# languages, is the entry's own.
set(l10n_dir "${PROJECT_SOURCE_DIR}/core/features/l10n")
file(GLOB po_files "${l10n_dir}/*.po")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${po_files})
# corvalith_po_text(<out> <po file> <key>): the key's single-line text.
function(corvalith_po_text out po key)
  file(STRINGS ${po} lines ENCODING UTF-8)
  list(FIND lines "msgid \"${key}\"" at)
  if(at LESS 0)
    message(FATAL_ERROR "${po} has no ${key}")
  endif()
  math(EXPR at "${at} + 1")
  list(GET lines ${at} line)
  string(REGEX REPLACE "^msgstr \"(.*)\"$" "\\1" text "${line}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()
set(CORVALITH_DESKTOP_NAMES "")
foreach(po IN LISTS po_files)
  get_filename_component(language ${po} NAME_WE)
  corvalith_po_text(name ${po} L10N_MAIN_LBL_TITLE)
  if(language STREQUAL "en")
    set(CORVALITH_DESKTOP_NAME "${name}")
  else()
    string(APPEND CORVALITH_DESKTOP_NAMES "Name[${language}]=${name}\n")
  endif()
endforeach()
set(CORVALITH_DESKTOP_PROGRAM_PATH "${CMAKE_INSTALL_FULL_LIBEXECDIR}/corvalith/corvalith-settings")
configure_file(packaging/corvalith-settings.desktop.in ${package_dir}/corvalith-settings.desktop
               @ONLY)
install(FILES ${package_dir}/corvalith-settings.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/corvalith-settings.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# The manual pages, compressed as Debian keeps them.
set(man_pages "")
foreach(page corvalith-print.1 wolclient.1 pstoCorvalith_4080.8 corvalith-cups-policy.8)
  string(REGEX REPLACE ".*\\." "" section ${page})
  set(compressed ${package_dir}/man/${page}.gz)
  add_custom_command(
    OUTPUT ${compressed}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${package_dir}/man
    COMMAND gzip -9n -c ${PROJECT_SOURCE_DIR}/packaging/man/${page} > ${compressed}
    DEPENDS ${PROJECT_SOURCE_DIR}/packaging/man/${page})
  list(APPEND man_pages ${compressed})
  install(FILES ${compressed} DESTINATION ${CMAKE_INSTALL_MANDIR}/man${section})
endforeach()
add_custom_target(corvalith_manual_pages ALL DEPENDS ${man_pages})

# What Debian wants of every package: the copyright and a compressed changelog, whose version is
# the package's (cmake/PackageVersion.cmake, run at every build).
add_custom_target(
  corvalith_package_version ALL
  COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -DUPSTREAM_VERSION=${PROJECT_VERSION}
          -DCHANGELOG_IN=${PROJECT_SOURCE_DIR}/packaging/changelog.Debian.in
          -DOUTPUT_DIR=${package_dir} -P ${PROJECT_SOURCE_DIR}/cmake/PackageVersion.cmake
  BYPRODUCTS ${package_dir}/changelog.Debian ${package_dir}/version.cmake
  VERBATIM)
set(changelog ${package_dir}/changelog.Debian.gz)
add_custom_command(
  OUTPUT ${changelog}
  COMMAND gzip -9n -c ${package_dir}/changelog.Debian > ${changelog}
  DEPENDS ${package_dir}/changelog.Debian)
add_custom_target(corvalith_changelog ALL DEPENDS ${changelog})
set_property(GLOBAL APPEND PROPERTY CORVALITH_INSTALLED_FILE_TARGETS corvalith_manual_pages
                                                                  corvalith_changelog)
install(FILES packaging/copyright ${changelog} DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/corvalith)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME corvalith)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_PACKAGE_CONTACT "Corvalith driver maintainers <driver@corvalith.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "print driver for the Corvalith 4080 colour printers")
set(CPACK_PACKAGE_DESCRIPTION
    "The CUPS filter and PPD files of the Corvalith 4080 family of production\n"
    "colour printers, the print front-end corvalith-print with the driver's\n"
    "settings window, and the Wake-on-LAN service and client that wake a\n"
    "sleeping printer.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION text)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# postinst makes the key pair with openssl and writes the policy for cupsd. The PPD takes only
# PostScript, so CUPS converts every job first: PostScript with pstops (cups-core-drivers), PDF with
# pdftopdf and pdftops (cups-filters-core-drivers), text with texttopdf (cups-filters). The CUPS
# commands the admin adds a queue and prints with (lpadmin, lpinfo, lp) are the client's.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "openssl, cups-daemon, cups-core-drivers, cups-filters-core-drivers, cups-filters")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "cups-client")
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${package_dir}/conffiles ${package_dir}/postinst
                                       ${package_dir}/postrm)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_SET_DESTDIR ON)
file(WRITE ${package_dir}/project.cmake
     "set(ENV{CORVALITH_PACKAGING} 1)\ninclude(${package_dir}/version.cmake)\n")
set(CPACK_PROJECT_CONFIG_FILE ${package_dir}/project.cmake)
include(CPack)
