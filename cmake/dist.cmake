# The release zip of a Windows build: `cmake --build build/win32 --target dist`
# writes dist/Mirvo12-Friendlies-Editor-<version>-win32.zip (win64 likewise)
# with the two programs, the crypter library, README.txt and LICENSE.txt.
find_program(FE_ZIP zip)
if(CMAKE_SIZEOF_VOID_P EQUAL 8)
    set(FE_DIST_ARCH win64)
else()
    set(FE_DIST_ARCH win32)
endif()
set(FE_DIST_NAME Mirvo12-Friendlies-Editor-${PROJECT_VERSION}-${FE_DIST_ARCH})
set(FE_DIST_ZIP ${CMAKE_SOURCE_DIR}/dist/${FE_DIST_NAME}.zip)
set(FE_DIST_STAGE ${CMAKE_BINARY_DIR}/dist-stage)

# The texts with Windows line ends, for Notepad of every age.
function(fe_windows_text source target)
    file(READ ${source} text)
    string(CONFIGURE "${text}" text @ONLY)
    string(REPLACE "\r\n" "\n" text "${text}")
    string(REPLACE "\n" "\r\n" text "${text}")
    file(WRITE ${target} "${text}")
endfunction()
set(FE_DIST_TEXTS ${CMAKE_BINARY_DIR}/dist-texts)
fe_windows_text(${CMAKE_SOURCE_DIR}/resources/release/README.txt ${FE_DIST_TEXTS}/README.txt)
fe_windows_text(${CMAKE_SOURCE_DIR}/LICENSE ${FE_DIST_TEXTS}/LICENSE.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
    ${CMAKE_SOURCE_DIR}/resources/release/README.txt ${CMAKE_SOURCE_DIR}/LICENSE)

if(FE_ZIP)
    add_custom_target(dist
        COMMAND ${CMAKE_COMMAND} -E rm -rf ${FE_DIST_STAGE} ${FE_DIST_ZIP}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${FE_DIST_STAGE}/lib ${CMAKE_SOURCE_DIR}/dist
        COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:FriendliesEditor> $<TARGET_FILE:fedit>
                ${FE_DIST_TEXTS}/README.txt ${FE_DIST_TEXTS}/LICENSE.txt ${FE_DIST_STAGE}
        COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:pesXcrypter> ${FE_DIST_STAGE}/lib
        # -X: no Unix owners or extra time stamps.
        COMMAND ${CMAKE_COMMAND} -E chdir ${FE_DIST_STAGE} ${FE_ZIP} -q -X -r ${FE_DIST_ZIP} .
        DEPENDS FriendliesEditor fedit pesXcrypter
        COMMENT "Packing ${FE_DIST_ZIP}"
        VERBATIM)
else()
    add_custom_target(dist COMMAND ${CMAKE_COMMAND} -E echo "zip is missing: run scripts/install-deps.sh" COMMAND false)
endif()
