include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

get_property(exported GLOBAL PROPERTY VQPARSE_EXPORTED_TARGETS)
install(TARGETS ${exported} EXPORT VqParseTargets
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
        INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
foreach(root kernel src)
    install(DIRECTORY ${PROJECT_SOURCE_DIR}/${root}/ DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}
            FILES_MATCHING PATTERN "*.hpp")
endforeach()
install(EXPORT VqParseTargets NAMESPACE VqParse:: DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/VqParse)
configure_package_config_file(cmake/VqParseConfig.cmake.in
    ${CMAKE_CURRENT_BINARY_DIR}/VqParseConfig.cmake
    INSTALL_DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/VqParse)
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/VqParseConfigVersion.cmake
    COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/VqParseConfig.cmake
              ${CMAKE_CURRENT_BINARY_DIR}/VqParseConfigVersion.cmake
              ${PROJECT_SOURCE_DIR}/cmake/FindSodium.cmake
        DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/VqParse)
