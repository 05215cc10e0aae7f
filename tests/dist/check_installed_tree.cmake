# Installs the build into TREE as the prefix route does and checks it with appstreamcli's tree
# validation, which also follows the metainfo's launchable to the desktop entry.
#   -DBUILD=build-dir -DTREE=empty-or-old-folder
file(REMOVE_RECURSE ${TREE})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${TREE}/usr
                OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND appstreamcli validate-tree --no-net ${TREE}
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "appstreamcli validate-tree failed (${code}):\n${out}${err}")
endif()
