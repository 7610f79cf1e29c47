include(GNUInstallDirs)

install(TARGETS ormalis)
install(DIRECTORY "${ORMALIS_ASSET_DIR}/" DESTINATION "${CMAKE_INSTALL_DATADIR}/ormalis/assets" PATTERN ".*" EXCLUDE)
install(FILES packaging/ormalis.desktop DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${ORMALIS_ASSET_DIR}/icon.png" RENAME ormalis.png
    DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps")
install(FILES NOTICES.md DESTINATION "${CMAKE_INSTALL_DATADIR}/doc/ormalis")
