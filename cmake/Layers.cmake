# The core's folders as layers: which folders each one may include, one library per folder.
# The table is data, read both here (the libraries and their include views) and by the include
# check that CTest runs (tests/checks/layer_includes.cmake). A folder's own files may always
# include each other; everything a folder may use is what it lists and what those list in turn.
#
# Each folder of src/ is built as harukaze_<folder> and compiled against a view that holds only
# the folders it may use, so a header included the wrong way is not found.

set(HARUKAZE_LAYERS
  state        # the game state and master data: includes nothing but itself
  ground       # commands and their results, money movement, the generator, the clock, texts of money and names
  port         # the port: the one way rules open a window mid-frame
  conversation # what the game says, the yes/no questions and the tutorial
  office       # the office simulation: people walking, desks and rooms, furniture, sprites, signs
  start        # clearing the state and setting up a new game
  persistence  # save, history, ranking and settings files
  staff        # employees: hiring, training, renewal, the secretary
  company      # the company: bank, purchases, expansion, tenants, the own console
  development  # titles: planning, development rooms, shipping, reviews, trade show and contest
  minigames    # the race track and the casino
  market       # consoles, rivals, sales and rankings
  work         # the desk work of every seated employee
  shell        # what the main window's parts show: help pages, tool pages, the status clock
  frame        # the frame loop and weekly tick on top of the rules they drive
  sim          # the headless simulator and the scripted port
)

set(HARUKAZE_USES_state "")
set(HARUKAZE_USES_ground state)
set(HARUKAZE_USES_port ground)
set(HARUKAZE_USES_conversation port)
set(HARUKAZE_USES_office conversation)
set(HARUKAZE_USES_start office)
set(HARUKAZE_USES_persistence start)
set(HARUKAZE_USES_staff office)
set(HARUKAZE_USES_company persistence)
set(HARUKAZE_USES_development company)
set(HARUKAZE_USES_minigames conversation)
set(HARUKAZE_USES_market persistence)
set(HARUKAZE_USES_work company staff)
set(HARUKAZE_USES_shell company staff)
set(HARUKAZE_USES_frame market shell work development minigames)
set(HARUKAZE_USES_sim frame)

# harukaze_layer_closure(FOLDER OUT): the folder and everything it may use, directly or not.
function(harukaze_layer_closure folder out)
  set(seen "")
  set(todo ${folder})
  while(todo)
    list(POP_FRONT todo f)
    if(NOT f IN_LIST seen)
      list(APPEND seen ${f})
      list(APPEND todo ${HARUKAZE_USES_${f}})
    endif()
  endwhile()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

# The Qt side above the core, in the same manner: shared widgets first (with the abstract window
# host the other windows talk to instead of the program's main window), then the windows of
# each area over the widgets and the windows they open, the shell that installs them all, and the
# program on top.
set(HARUKAZE_WINDOW_LAYERS widgets
    conversation/windows office/windows start/windows development/windows minigames/windows
    persistence/windows company/windows staff/windows shell/windows app)
set(HARUKAZE_USES_widgets sim)
set(HARUKAZE_USES_conversation/windows widgets)
set(HARUKAZE_USES_office/windows widgets)
set(HARUKAZE_USES_start/windows widgets)
set(HARUKAZE_USES_development/windows widgets)
set(HARUKAZE_USES_minigames/windows widgets)
set(HARUKAZE_USES_persistence/windows start/windows office/windows development/windows)
set(HARUKAZE_USES_company/windows start/windows development/windows minigames/windows)
set(HARUKAZE_USES_staff/windows company/windows)
set(HARUKAZE_USES_shell/windows conversation/windows persistence/windows company/windows staff/windows)
set(HARUKAZE_USES_app shell/windows)
