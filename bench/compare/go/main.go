// Times go-nmea's nmea.Parse over the sentence lines of one file, for bench/compare:
//
//	go-nmea-driver FILE SET
//
// prints "result parser=go-nmea set=SET lines=N passes=P fastest_ns=F median_ns=M accepted=A",
// the processor times per sentence (the collector's included). Lines starting with "#" are
// skipped.
package main

import (
	"bufio"
	"fmt"
	"os"
	"sort"
	"strings"
	"syscall"

	nmea "github.com/adrianmo/go-nmea"
)

const (
	minimumPasses = 15
	maximumPasses = 1000
	minimumTimeNs = 1.5e9
)

// cpuNanoseconds is the processor time of the process so far, user and system: on a shared
// machine it leaves out the time other programs hold the core.
func cpuNanoseconds() float64 {
	var usage syscall.Rusage
	if err := syscall.Getrusage(syscall.RUSAGE_SELF, &usage); err != nil {
		panic(err)
	}
	return float64(usage.Utime.Nano() + usage.Stime.Nano())
}

func main() {
	if len(os.Args) != 3 {
		fmt.Fprintln(os.Stderr, "usage: go-nmea-driver FILE SET")
		os.Exit(2)
	}
	file, err := os.Open(os.Args[1])
	if err != nil {
		fmt.Fprintln(os.Stderr, err)
		os.Exit(1)
	}
	var lines []string
	scanner := bufio.NewScanner(file)
	scanner.Buffer(make([]byte, 1<<16), 1<<20)
	for scanner.Scan() {
		line := strings.TrimSuffix(scanner.Text(), "\r")
		if line != "" && line[0] != '#' {
			lines = append(lines, line)
		}
	}
	file.Close()
	if len(lines) == 0 {
		fmt.Fprintln(os.Stderr, "go-nmea-driver: no sentence lines in", os.Args[1])
		os.Exit(1)
	}

	var passes []float64
	accepted := 0
	start := cpuNanoseconds()
	for len(passes) < maximumPasses &&
		(len(passes) < minimumPasses || cpuNanoseconds()-start < minimumTimeNs) {
		begin := cpuNanoseconds()
		accepted = 0
		for _, line := range lines {
			if _, err := nmea.Parse(line); err == nil {
				accepted++
			}
		}
		passes = append(passes, (cpuNanoseconds()-begin)/float64(len(lines)))
	}
	sort.Float64s(passes)
	fmt.Printf("result parser=go-nmea set=%s lines=%d passes=%d ", os.Args[2], len(lines), len(passes))
	fmt.Printf("fastest_ns=%.1f median_ns=%.1f accepted=%d\n",
		passes[0], passes[len(passes)/2], accepted)
}
