# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into TREE as the prefix route does and checks it with appstreamcli's tree
# validation, which also follows the metainfo's launchable to the desktop entry.
#   -DBUILD=build-dir -DTREE=empty-or-old-folder
#
# An install rewrites BUILD/install_manifest.txt, the list by which a user removes their own
# prefix install: it is put back as it was.
set(manifest ${BUILD}/install_manifest.txt)
set(kept ${TREE}.manifest)
file(REMOVE_RECURSE ${TREE} ${kept})
if(EXISTS ${manifest})
  file(RENAME ${manifest} ${kept})
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${TREE}/usr
                RESULT_VARIABLE installed OUTPUT_QUIET)
file(REMOVE ${manifest})
if(EXISTS ${kept})
  file(RENAME ${kept} ${manifest})
endif()
if(NOT installed EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${installed})")
endif()
execute_process(COMMAND appstreamcli validate-tree --no-net ${TREE}
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "appstreamcli validate-tree failed (${code}):\n${out}${err}")
endif()
