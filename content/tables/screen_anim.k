id	name	time
int	string	int
1	readygo	2
2	guanqia	1
3	continue	1
4	miss	1
5	guoguan	2
6	quanleida	2
