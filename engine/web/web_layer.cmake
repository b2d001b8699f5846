# The page's terminal and printer beneath the channels, and the program's entry, for the
# browser (emscripten). Each program becomes an ES module, PROGRAM.js, with PROGRAM.wasm
# beside it; the page's script (web/exam.js) starts it with its page object.
target_sources(quiz_engine PRIVATE
  web/page_calls.cpp
  web/web_console.cpp
  web/web_main.cpp
  web/web_printer.cpp
)
# A read waits for the page without holding the browser: Asyncify unwinds the program's
# stack at each read and rewinds it when the line comes.
target_link_options(quiz_engine INTERFACE
  -sASYNCIFY
  -sASYNCIFY_STACK_SIZE=16384
  -sMODULARIZE
  -sEXPORT_ES6
  -sEXPORT_NAME=createSectionProgram
  -sENVIRONMENT=web
  -sFILESYSTEM=0
)
