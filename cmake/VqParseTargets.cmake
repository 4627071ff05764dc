# Helpers shared by every library folder.

# vqparse_library(<target> <include-root> SOURCES ... DEPENDS ...)
# A static library whose headers live under <include-root>; exported as VqParse::<target>.
# Its headers need C++17, so every user of the target is compiled as C++17 at least.
function(vqparse_library target include_root)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
    add_library(${target} STATIC ${ARG_SOURCES})
    add_library(VqParse::${target} ALIAS ${target})
    target_compile_features(${target} PUBLIC cxx_std_17)
    target_include_directories(${target} PUBLIC
        $<BUILD_INTERFACE:${include_root}>
        $<INSTALL_INTERFACE:include>)
    target_link_libraries(${target} PUBLIC ${ARG_DEPENDS})
    set_property(GLOBAL APPEND PROPERTY VQPARSE_EXPORTED_TARGETS ${target})
endfunction()

# Spirit grammar units are large: compile them with local terminal names and,
# unless asked otherwise, without debug information.
function(vqparse_grammar_sources)
    set_source_files_properties(${ARGN} PROPERTIES COMPILE_DEFINITIONS
        BOOST_SPIRIT_NO_PREDEFINED_TERMINALS)
    if(NOT VQPARSE_GRAMMAR_DEBUG_INFO)
        set_property(SOURCE ${ARGN} APPEND PROPERTY COMPILE_OPTIONS -g0)
    endif()
endfunction()
