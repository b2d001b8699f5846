# The overview page nursing-exams(7), and the menu folder that holds the seven menu
# entries: its directory entry, the menu file that places it in the Education menu, and
# the icon of the folder and the entries. Included by CMakeLists.txt after its loop over
# the section programs, which gathers OVERVIEW_PROGRAMS, OVERVIEW_SEE_ALSO and MENU_ENTRIES.
configure_file(man/${package}.7.in ${generated}/${package}.7 @ONLY)
compress(${package}.7)
install(FILES ${generated}/${package}.7.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man7)

configure_file(menu/${package}.menu.in ${generated}/${package}.menu @ONLY)
install(FILES menu/${package}.directory DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/desktop-directories)
install(FILES menu/${package}.svg DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/scalable/apps)

# XDG menus are looked for in /etc/xdg, not below /usr: the package installs the menu file
# there, an installation below any other prefix in PREFIX/etc/xdg (file(INSTALL) puts
# DESTDIR before either, as cpack sets it).
install(CODE "
  set(menu_folder \${CMAKE_INSTALL_PREFIX}/etc/xdg/menus/applications-merged)
  if(CMAKE_INSTALL_PREFIX STREQUAL \"/usr\")
    set(menu_folder /etc/xdg/menus/applications-merged)
  endif()
  file(INSTALL \"${generated}/${package}.menu\" DESTINATION \"\${menu_folder}\"
       PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
")
