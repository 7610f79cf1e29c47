include(GNUInstallDirs)

install(TARGETS ormalis)
install(DIRECTORY "${ORMALIS_ASSET_DIR}/" DESTINATION "${CMAKE_INSTALL_DATADIR}/ormalis/assets" PATTERN ".*" EXCLUDE)
install(FILES packaging/ormalis.desktop DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${ORMALIS_ASSET_DIR}/icon.png" RENAME ormalis.png
    DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps")
# The notices, and the pages that the game opens where no publisher has set an address.
install(DIRECTORY "${CMAKE_BINARY_DIR}/pages/" DESTINATION "${CMAKE_INSTALL_DATADIR}/doc/ormalis")
