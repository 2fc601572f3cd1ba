# Writes the help of each velmor-cli command into a help2man include file, so that the manual
# page carries every command's options and examples under COMMANDS.
# Run with -DPROGRAM=<velmor-cli> -DOUTPUT=<file>.
set(commands thumbnails "album simple" "album table" "album tag" rename replace library project settings demo)
set(text "[COMMANDS]\n")
foreach(command IN LISTS commands)
  separate_arguments(arguments UNIX_COMMAND "${command}")
  execute_process(COMMAND ${PROGRAM} ${arguments} --help OUTPUT_VARIABLE help RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "velmor-cli ${command} --help ended with ${status}")
  endif()
  # roff: a backslash is written \e, and a line must not start with a control character.
  string(REPLACE "\\" "\\e" help "${help}")
  string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" help "${help}")
  string(APPEND text ".SS \"${command}\"\n.nf\n${help}.fi\n")
endforeach()
file(WRITE ${OUTPUT} "${text}")
