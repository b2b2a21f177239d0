# --- tamble layer: the course shell, activities, exercises and games over the book framework ----------
# Added once it holds a source file, like the layer below, so an empty folder does not break configuring.
file(GLOB_RECURSE tamble_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/vu/tamble/*.cpp)
if(tamble_sources AND TARGET orvo)
    course_layer(tamble src/vu/tamble orvo platform)
    target_link_libraries(tamble PUBLIC orvo platform)
    course_layer_tests(tamble tests/vu/tamble)
endif()
