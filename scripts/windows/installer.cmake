# The Windows installer DUNO_install.exe (CPack with NSIS): duno-cli.exe and the data of the
# installation in one program folder, as the program expects it (settings\, obr\, ponuky\ beside
# the executable).
install(TARGETS duno-cli RUNTIME DESTINATION .)
# A build with Qt prints by the helper duno-cli runs from its own folder.
if(TARGET duno-cli-tlac)
  install(TARGETS duno-cli-tlac RUNTIME DESTINATION .)
endif()
install(DIRECTORY ${CMAKE_SOURCE_DIR}/sample-installation/ DESTINATION .
        PATTERN "README.md" EXCLUDE PATTERN "lo_e?.txt" EXCLUDE PATTERN ".gitkeep" EXCLUDE)
# ponuky\ holds nothing yet; the installer makes it all the same.
install(DIRECTORY DESTINATION ponuky)

set(CPACK_GENERATOR NSIS)
set(CPACK_PACKAGE_NAME "DUNO")
set(CPACK_PACKAGE_VENDOR "DUNO")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "DUNO - cenové ponuky komínových systémov")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_FILE_NAME "DUNO_install")
set(CPACK_PACKAGE_INSTALL_DIRECTORY "DUNO")
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY "DUNO")
set(CPACK_NSIS_PACKAGE_NAME "DUNO")
set(CPACK_NSIS_DISPLAY_NAME "DUNO")
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_EXECUTABLE ${CMAKE_CURRENT_LIST_DIR}/makensis-amd64.sh)
# Users (S-1-5-32-545, whatever the system's language calls the group) may change the data
# folders, where the program writes its logs, settings and quotations; the executables stay
# as Program Files keeps them, changed by administrators only.
set(CPACK_NSIS_EXTRA_INSTALL_COMMANDS "")
foreach(folder settings obr ponuky)
  string(APPEND CPACK_NSIS_EXTRA_INSTALL_COMMANDS
         "  nsExec::Exec '\\\"$SYSDIR\\\\icacls.exe\\\" \\\"$INSTDIR\\\\${folder}\\\" /grant *S-1-5-32-545:(OI)(CI)M /T /Q'\n")
endforeach()
include(CPack)
