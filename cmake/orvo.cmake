# --- orvo layer: the book framework over the platform ---------------------------------------------
# The layer is added once it holds a source file, so an empty folder does not break configuring.
file(GLOB_RECURSE orvo_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/orvo/*.cpp)
if(orvo_sources)
    course_layer(orvo src/orvo platform)
    target_link_libraries(orvo PUBLIC platform)
    course_layer_tests(orvo tests/orvo)
endif()
