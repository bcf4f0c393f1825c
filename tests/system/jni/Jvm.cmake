# Adds the JNI bridge and its test to system_tests, with the Java classes that the test calls. Nothing else needs a JDK.
# A glob finds it, so that one which is installed after the first build is noticed.
file(GLOB jni_headers CONFIGURE_DEPENDS /usr/lib/jvm/java-17-openjdk-*/include/jni.h)
if(NOT jni_headers)
    return()
endif()
list(GET jni_headers 0 jni_header)
get_filename_component(jdk ${jni_header}/../.. ABSOLUTE)

set(classes ${CMAKE_CURRENT_BINARY_DIR}/classes)
file(GLOB java_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.java)
add_custom_command(OUTPUT ${classes}.stamp
    COMMAND ${jdk}/bin/javac -encoding UTF-8 -d ${classes} ${java_sources}
    COMMAND ${CMAKE_COMMAND} -E touch ${classes}.stamp
    DEPENDS ${java_sources} COMMENT "Compiling the Java side of the bridge test")

file(GLOB jni_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/engine/device/jni/*.cpp ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
target_sources(system_tests PRIVATE ${jni_sources} ${classes}.stamp)
set_source_files_properties(${jni_sources} PROPERTIES INCLUDE_DIRECTORIES "${jdk}/include;${jdk}/include/linux")
target_link_libraries(system_tests PRIVATE ${jdk}/lib/server/libjvm.so)
