# --- tamble layer: the course shell, activities, exercises and games over the book framework ----------
course_layer(tamble src/vu/tamble)
target_link_libraries(tamble PUBLIC orvo platform)
course_layer_tests(tamble tests/vu/tamble)
# The stage colour comes from assets/colours.txt, the table the intro and the drawing rules read.
set_source_files_properties(${CMAKE_SOURCE_DIR}/src/vu/tamble/props/TambleProps1b.cpp PROPERTIES
    COMPILE_DEFINITIONS COURSE_STAGE_COLOUR=${COURSE_COLOUR_STAGE}u)
