# SPDX-License-Identifier: GPL-3.0-or-later
# Run by CPack once the files are staged for the Debian package, before it is made.
# Moves the programs from usr/bin to usr/games, where Debian keeps games, and adds the two
# documents that every Debian package carries: the copyright file and the changelog.
set(root ${CPACK_TEMPORARY_DIRECTORY})
if(NOT EXISTS ${root}/usr/bin)
  message(FATAL_ERROR "deb_layout: nothing staged in ${root}/usr/bin")
endif()

file(GLOB programs ${root}/usr/bin/*)
file(MAKE_DIRECTORY ${root}/usr/games)
foreach(program IN LISTS programs)
  get_filename_component(name ${program} NAME)
  file(RENAME ${program} ${root}/usr/games/${name})
endforeach()
file(REMOVE_RECURSE ${root}/usr/bin)

set(doc ${root}/usr/share/doc/${CPACK_PACKAGE_NAME})
set(readable OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
file(MAKE_DIRECTORY ${doc})
file(COPY ${CPACK_VANTREL_DIST_DIR}/copyright DESTINATION ${doc} FILE_PERMISSIONS ${readable})

execute_process(COMMAND date -u -R -d "${CPACK_VANTREL_RELEASE_DATE} 12:00"
                OUTPUT_VARIABLE released OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
file(WRITE ${doc}/changelog
     "${CPACK_PACKAGE_NAME} (${CPACK_PACKAGE_VERSION}) unstable; urgency=low\n"
     "\n"
     "  * Release ${CPACK_PACKAGE_VERSION}, built from the project's own sources.\n"
     "\n"
     " -- ${CPACK_PACKAGE_CONTACT}  ${released}\n")
execute_process(COMMAND gzip -9 -n -f ${doc}/changelog COMMAND_ERROR_IS_FATAL ANY)
file(CHMOD ${doc}/changelog.gz PERMISSIONS ${readable})
