# fish completion for orvane-cli

set -l commands junk large dupes disk apps leftovers startup memory info history restore keep call
complete -c orvane-cli -f
complete -c orvane-cli -l json -d "Print the host's reply as JSON"
complete -c orvane-cli -l bytes -d 'Print sizes as exact byte counts'
complete -c orvane-cli -s h -l help -d 'Show help'
complete -c orvane-cli -n "not __fish_seen_subcommand_from $commands" -l version -d 'Show the version'

complete -c orvane-cli -n "not __fish_seen_subcommand_from $commands" -a junk -d 'Junk categories, or clean them'
complete -c orvane-cli -n "not __fish_seen_subcommand_from $commands" -a large -d 'Largest files under a folder'
complete -c orvane-cli -n "not __fish_seen_subcommand_from $commands" -a dupes -d 'Files with identical content'
complete -c orvane-cli -n "not __fish_seen_subcommand_from $commands" -a disk -d 'What takes the space'
complete -c orvane-cli -n "not __fish_seen_subcommand_from $commands" -a apps -d 'Installed programs'
complete -c orvane-cli -n "not __fish_seen_subcommand_from $commands" -a leftovers -d 'What a program left behind'
complete -c orvane-cli -n "not __fish_seen_subcommand_from $commands" -a startup -d 'Programs started at sign-in'
complete -c orvane-cli -n "not __fish_seen_subcommand_from $commands" -a memory -d 'Memory use, or free it'
complete -c orvane-cli -n "not __fish_seen_subcommand_from $commands" -a info -d 'System, memory and disks'
complete -c orvane-cli -n "not __fish_seen_subcommand_from $commands" -a history -d 'The deletions made'
complete -c orvane-cli -n "not __fish_seen_subcommand_from $commands" -a restore -d 'Put back from the trash'
complete -c orvane-cli -n "not __fish_seen_subcommand_from $commands" -a keep -d 'What no scan lists nor deletion removes'
complete -c orvane-cli -n "not __fish_seen_subcommand_from $commands" -a call -d 'One raw call to the host'

complete -c orvane-cli -n "__fish_seen_subcommand_from junk; and not __fish_seen_subcommand_from clean" -a clean -d 'Delete the junk'
complete -c orvane-cli -n "__fish_seen_subcommand_from clean" -l only -x -d 'Clean only these categories' \
    -a 'temp userCache userLogs systemCache trash developer browsers crashReports thumbnails windowsOld journal rotatedLogs flatpakCache snapRevisions flatpakUnused flatpakUnusedSystem oldDownloads'
complete -c orvane-cli -n "__fish_seen_subcommand_from clean" -l item -r -d 'Of the items found, clean only these'
for command in clean dupes
    complete -c orvane-cli -n "__fish_seen_subcommand_from $command" -l trash -d 'Go through the trash'
    complete -c orvane-cli -n "__fish_seen_subcommand_from $command" -l keep-in-trash -d 'Leave the items in the trash'
    complete -c orvane-cli -n "__fish_seen_subcommand_from $command" -l dry-run -d 'Print what would be deleted'
    complete -c orvane-cli -n "__fish_seen_subcommand_from $command" -s y -l yes -d 'Delete without asking'
end

complete -c orvane-cli -n "__fish_seen_subcommand_from large dupes disk" -F -a '(__fish_complete_directories)'
complete -c orvane-cli -n "__fish_seen_subcommand_from large dupes" -l min -x -d 'Smallest size' -a '1M 10M 100M 1G'
complete -c orvane-cli -n "__fish_seen_subcommand_from large" -l kind -x -d 'Only files of this kind' \
    -a 'video image archive disk doc other'
complete -c orvane-cli -n "__fish_seen_subcommand_from large" -l csv -d 'Comma-separated values'
complete -c orvane-cli -n "__fish_seen_subcommand_from dupes" -l no-cache -d 'Read every file again'
complete -c orvane-cli -n "__fish_seen_subcommand_from junk large dupes" -l exclude -r -d 'Leave out this path or pattern'
complete -c orvane-cli -n "__fish_seen_subcommand_from junk" -l temp-age -x -d 'Keep temporary files and logs newer than DAYS'
complete -c orvane-cli -n "__fish_seen_subcommand_from junk" -l trash-age -x -d 'Only trash items deleted DAYS ago or more'
complete -c orvane-cli -n "__fish_seen_subcommand_from junk" -l downloads-age -x -d 'Old downloads: unmodified for DAYS'
complete -c orvane-cli -n "__fish_seen_subcommand_from keep; and not __fish_seen_subcommand_from list add remove" \
    -a 'list add remove'
complete -c orvane-cli -n "__fish_seen_subcommand_from add" -F
complete -c orvane-cli -n "__fish_seen_subcommand_from dupes" -l keep -x -d 'Which copy stays' -a 'newest oldest in:'
complete -c orvane-cli -n "__fish_seen_subcommand_from dupes" -l delete -d 'Delete every copy but the kept one'
complete -c orvane-cli -n "__fish_seen_subcommand_from disk" -l depth -x -d 'Levels shown' -a '1 2 3 4 5'
complete -c orvane-cli -n "__fish_seen_subcommand_from leftovers" -l publisher -x -d "The program's publisher"
complete -c orvane-cli -n "__fish_seen_subcommand_from startup; and not __fish_seen_subcommand_from enable disable remove" \
    -a 'enable disable remove'
complete -c orvane-cli -n "__fish_seen_subcommand_from memory; and not __fish_seen_subcommand_from free" -a free -d 'Release memory'
complete -c orvane-cli -n "__fish_seen_subcommand_from history" -l csv -d 'The run as comma-separated values'
complete -c orvane-cli -n "__fish_seen_subcommand_from restore" -F
complete -c orvane-cli -n "__fish_seen_subcommand_from restore" -l dry-run -d 'Print what would come back'
complete -c orvane-cli -n "__fish_seen_subcommand_from restore" -s y -l yes -d 'Restore without asking'
complete -c orvane-cli -n "__fish_seen_subcommand_from call" -l events -d 'Print progress events'
complete -c orvane-cli -n "__fish_seen_subcommand_from call" -l cancel-after -x -d 'Send cancel after milliseconds'
complete -c orvane-cli -n "__fish_seen_subcommand_from call" -a 'cancel homeDir revealPath openPath pickFolder systemInfo memoryInfo optimizeMemory scanJunk scanLargeFiles scanDuplicates listApps appLeftovers uninstallApp listStartupItems setStartupItem removeStartupItem analyzeDisk deleteItems emptyTrash sizeOf listHistory historyRun exportHistoryRun restoreItems keepList keepAdd keepRemove'
