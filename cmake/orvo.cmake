# --- orvo layer: the book framework over the platform ---------------------------------------------
course_layer(orvo src/orvo)
target_link_libraries(orvo PUBLIC platform)
course_layer_tests(orvo tests/orvo)
