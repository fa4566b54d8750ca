# Registers the browser test with CTest in the desktop build: it drives the web
# site that scripts/web --build made in build-web/ and is skipped without one.
add_test(NAME BrowserGame COMMAND ${CMAKE_SOURCE_DIR}/web/test/run.sh)
set_tests_properties(BrowserGame PROPERTIES
  ENVIRONMENT "KLONDIKE_WEB_SITE=${CMAKE_SOURCE_DIR}/build-web/site;KLONDIKE_WEB_SHOTS=${CMAKE_SOURCE_DIR}/build-web/shots"
  SKIP_RETURN_CODE 77
  TIMEOUT 1200)
