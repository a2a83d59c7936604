# Journeys run as a registered test device, the only kind that opens the debug tools: a copy of
# the packed data (links, but for its device list) that registers one fixed device id, and that
# id stored in each run's data folder before the game starts.
#
# brevanto_registered_journey(NAME [any brevanto_journey argument...])
set(REGISTERED_DEVICE_ID "d0d0d0d0d0d0d0d0d0d0d0d0d0d0d0d0")
set(REGISTERED_RESOURCES ${CMAKE_CURRENT_BINARY_DIR}/registered-resources)

file(REMOVE_RECURSE ${REGISTERED_RESOURCES})
file(MAKE_DIRECTORY ${REGISTERED_RESOURCES}/data)
# The machines' bundles are packed by the build, maybe after this runs.
file(GLOB packed RELATIVE ${PROJECT_SOURCE_DIR}/data ${PROJECT_SOURCE_DIR}/data/*)
list(APPEND packed bundles)
list(REMOVE_DUPLICATES packed)
foreach(entry IN LISTS packed)
  if(NOT entry STREQUAL "data")
    file(CREATE_LINK ${BREVANTO_BUILD_RESOURCES}/${entry} ${REGISTERED_RESOURCES}/${entry} SYMBOLIC)
  endif()
endforeach()
file(GLOB packed RELATIVE ${PROJECT_SOURCE_DIR}/data/data ${PROJECT_SOURCE_DIR}/data/data/*)
foreach(entry IN LISTS packed)
  if(NOT entry STREQUAL "Company_Devices.json")
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/data/data/${entry} ${REGISTERED_RESOURCES}/data/${entry}
         SYMBOLIC)
  endif()
endforeach()
file(WRITE ${REGISTERED_RESOURCES}/data/Company_Devices.json
     "{\"deviceIds\": [{\"id\": \"${REGISTERED_DEVICE_ID}\", \"description\": \"journeys\"}]}\n")

function(brevanto_registered_journey name)
  brevanto_journey(${name} ${ARGN})
  set_tests_properties(journey.${name} PROPERTIES ENVIRONMENT
    "BREVANTO_RESOURCES_DIR=${REGISTERED_RESOURCES};BREVANTO_JOURNEY_DEVICE_ID=${REGISTERED_DEVICE_ID}")
endfunction()
