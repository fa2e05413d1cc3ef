# The programs look for `assets` and `fonts` beside themselves, then under ../share/kavorun.
set(KAVORUN_SHARE ${CMAKE_INSTALL_DATADIR}/kavorun)

file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets ${PROJECT_BINARY_DIR}/assets SYMBOLIC)
install(DIRECTORY assets DESTINATION ${KAVORUN_SHARE})

foreach(font Play-Regular.ttf Play-Bold.ttf materialdesignicons-webfont.ttf)
    find_file(FONT_${font} ${font} REQUIRED
        PATHS /usr/share/fonts /usr/local/share/fonts
        PATH_SUFFIXES truetype/play truetype/materialdesignicons-webfont)
    configure_file(${FONT_${font}} ${PROJECT_BINARY_DIR}/fonts/${font} COPYONLY)
endforeach()
install(DIRECTORY ${PROJECT_BINARY_DIR}/fonts DESTINATION ${KAVORUN_SHARE})

foreach(package fonts-play fonts-materialdesignicons-webfont)
    install(FILES /usr/share/doc/${package}/copyright OPTIONAL
        DESTINATION ${KAVORUN_SHARE}/fonts RENAME LICENSE-${package}.txt)
endforeach()

install(FILES packaging/kavorun.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/kavorun.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
